// The arrow barrage.
#include "game/hero/abilities/ArcherUltimateProcessing.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"

namespace Modules::QX::PlayerHeroes {

using Engine::Ecs::Entity;

// Turns one ultimate call into a volley of shot entities, one for each pairing of a hero that has
// a shoot point with an enemy that has a transform. Run only fills in the components of each shot;
// flying the arrow is left to the bullet spawner, which has to run later in the same pass, before
// the shots are destroyed.
void ArcherUltimateProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_upgrades);
}

void ArcherUltimateProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _calls = &_world->Filter<Components::UltimateCallSignal>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
  _enemies = &_world->Filter<Enemies::Enemy, ViewHub::OrvaneView>().End();
}

void ArcherUltimateProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // Several calls in one run still make a single volley, since only their presence is tested.
  if (_calls->GetEntitiesCount() == 0 || _heroesConfig == nullptr || _upgrades == nullptr) return;
  if (_upgrades->CurrentSkin != Data::PlayerSkinType::Archer) return;
  const ArrowBarrageConfig record = Data::PlayerUpgradesExtension::GetUpgrade(
      _heroesConfig->BarrageConfigs, _heroesConfig->GetActiveLevel(*_upgrades));
  auto& players = _world->GetPool<Hero::Player>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  for (const Entity hero : *_heroes) {
    const Engine::Transform* shootPoint = players.Get(hero).ShootPoint();
    // Without a shoot point there is no start position, so this hero fires nothing.
    if (shootPoint == nullptr) continue;
    const glm::vec3 start = shootPoint->GetPosition();
    for (const Entity enemy : *_enemies) {
      const Engine::Transform* target = views.Get(enemy).Transform;
      // Tested before the entity is made, so that no shot is left without a target.
      if (target == nullptr) continue;
      const Entity shot = _world->NewEntity();
      // Gone at the end of this run: the bullet spawner has made its arrow by then.
      _world->GetPool<States::DestroyTag>().Add(shot).DestroyTime = 0.0f;
      _world->GetPool<Hero::CustomDamage>().Add(shot).Value = record.Damage;
      Hero::ShotSignal& signal = _world->GetPool<Hero::ShotSignal>().Add(shot);
      signal.ShootPoint = start;
      // The shot carries the live transform, the position at the moment of firing and a packed
      // reference to the enemy's entity.
      signal.Target = target;
      signal.TargetPosition = target->GetPosition();
      signal.TargetEntity = _world->PackEntityWithWorld(enemy);
      Hero::CustomSizeAndSpeed& size = _world->GetPool<Hero::CustomSizeAndSpeed>().Add(shot);
      // Size and speed come from the config itself and are the same at every level; only the
      // damage follows the ultimate level.
      size.Size = _heroesConfig->BarrageArrowSize;
      size.Speed = _heroesConfig->BarrageArrowSpeed;
    }
  }
}

}  // namespace Modules::QX::PlayerHeroes
