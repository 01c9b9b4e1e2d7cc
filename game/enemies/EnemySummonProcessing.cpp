// The summons.
#include "game/enemies/EnemySummonProcessing.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

using Engine::Ecs::Entity;

void EnemySummonProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bossesConfig);
  injector.Fill(_levels);
}

void EnemySummonProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // EnemyLine is required because the summoned enemies inherit the summoner's line; an enemy
  // signalled without one is not handled here.
  _summoners = &_world->Filter<Enemy, ViewHub::OrvaneView, SummonSignal, EnemyLine>().End();
}

void EnemySummonProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_summoners->GetEntitiesCount() == 0) return;

  // Looked up once for the whole run. Without a prefab the loop still goes on, and a magician pays
  // its health although nothing appears.
  const EnemyTemplate* prefab = nullptr;
  if (_levels != nullptr) {
    Data::LevelsConfig::EnemyInfo simple;
    if (_levels->Enemies.TryGetValue(Data::EnemyTypes::Simple, simple)) prefab = simple.Prefab.Get();
  }

  auto& enemies = _world->GetPool<Enemy>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& lines = _world->GetPool<EnemyLine>();
  Engine::Random& random = Engine::Random::Global();
  for (const Entity summoner : *_summoners) {
    const bool isBoss = _world->GetPool<SimpleBoss>().Has(summoner);
    const float n = isBoss ? 1.0f : (_bossesConfig != nullptr ? _bossesConfig->MagicianSummonOnAttack : 0.0f);
    // A count of zero skips the health cost below as well as the spawning.
    if (n <= 0.0f) continue;

    const Data::SpawnerType line = lines.Get(summoner).Line;
    const Engine::GameObject* object = views.Get(summoner).EngineObject.Get();
    if (prefab != nullptr && object != nullptr) {
      const glm::vec3 origin = object->GetTransform().GetPosition();
      // A fractional count is rounded up, so 2.5 summons three.
      const int count = static_cast<int>(std::ceil(n));
      for (int i = 0; i < count; ++i) {
        // Each copy draws its own offset, up to SummonRadius in any direction, height included.
        const glm::vec3 position = origin + SummonRadius * random.InsideUnitSphere();
        Engine::GameObject& copy =
            Engine::Instantiate(*prefab->GetGameObject(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        const Entity summoned = _world->NewEntity();
        if (auto* element = copy.GetComponent<ViewHub::ViewElement>()) element->Spawn(summoned, *_world);
        // The line is written after Spawn, so it replaces whatever line the template's own
        // components may have set.
        _world->GetPool<EnemyLine>().GetOrAdd(summoned).Line = line;
      }
    }

    if (_world->GetPool<MiniBossMagicianTag>().Has(summoner) && _bossesConfig != nullptr) {
      Enemy& magician = enemies.Get(summoner);
      // The cost is a share of full health, taken once per summoning however many enemies come.
      // The setting is multiplied in as a fraction: 0.1 of a full 200 costs 20 each time, even
      // when only 30 are left.
      magician.SetHP(magician.CurrentHP - magician.Config.HP * _bossesConfig->MagicianLoseHPPercent);
      if (EnemyAnimations* animations = magician.Animations.Get()) {
        animations->OnHit(magician.CurrentHP / magician.Config.HP);
      }
      // A magician can die of its own summoning. It then takes the same destroy request as an
      // enemy killed by a hit.
      if (magician.CurrentHP <= 0.0f) _world->GetPool<Flow::DestroySignal>().GetOrAdd(summoner);
    }
  }
}

}  // namespace Modules::QX::Enemies
