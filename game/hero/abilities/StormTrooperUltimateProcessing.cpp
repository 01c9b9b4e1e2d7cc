// The laser sweep.
#include "game/hero/abilities/StormTrooperUltimateProcessing.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Scheduler.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/UsefulConst.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/EnemyContact.h"

namespace Modules::QX::PlayerHeroes {

using Engine::Ecs::Entity;

// Turns the ultimate's call into damage along a line and a fading picture of it. Run looks up the
// damage record once, then for each pairing of a level and a hero passes the shoot point's x to
// Sweep, which adds to the enemies' HittedSignal, and to ShowRay, which moves the level's ray and
// starts its fade. Both take their ray from the same LaserRayBox, so a level without it gets
// neither. Init has to come before Run, which works on the world and filters stored there.
void StormTrooperUltimateProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_heroesConfig);
  injector.Fill(_upgrades);
}

void StormTrooperUltimateProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _calls = &_world->Filter<Components::UltimateCallSignal>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
  _levels = &_world->Filter<Components::LevelObjects>().End();
}

void StormTrooperUltimateProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // The calls are only tested for none, so two calls waiting in the same run still give one sweep.
  if (_calls->GetEntitiesCount() == 0 || _heroesConfig == nullptr || _upgrades == nullptr) return;
  if (_upgrades->CurrentSkin != Data::PlayerSkinType::StormTrooper) return;
  const LaserConfig record =
      Data::PlayerUpgradesExtension::GetUpgrade(_heroesConfig->LaserConfig, _heroesConfig->GetActiveLevel(*_upgrades));
  auto& players = _world->GetPool<Hero::Player>();
  auto& levels = _world->GetPool<Components::LevelObjects>();
  for (const Entity level : *_levels) {
    for (const Entity hero : *_heroes) {
      const Engine::Transform* shootPoint = players.Get(hero).ShootPoint();
      if (shootPoint == nullptr) continue;
      const float heroX = shootPoint->GetPosition().x;
      Sweep(levels.Get(level), heroX, record.Damage);
      ShowRay(levels.Get(level), heroX);
    }
  }
}

void StormTrooperUltimateProcessing::Sweep(const Components::LevelObjects& objects, float heroX, float damage) {
  const Engine::BoxCollider* box = objects.LaserRayBox.Get();
  if (box == nullptr) return;
  const Engine::Transform& ray = box->GetGameObject()->GetTransform();
  // x comes from the hero and not from the ray, so the sweep does not depend on where the last
  // shot left the ray.
  const glm::vec3 centre{heroX, RayHeight, ray.GetPosition().z};
  const int found = Engine::Physics::BoxCastNonAlloc(centre, ray.GetLocalScale(), glm::vec3(0.0f, 0.0f, -1.0f),
                                                     std::span<Engine::Physics::RaycastHit>(_hits), ray.GetRotation(),
                                                     SweepDistance, Data::UsefulConst::EnemyLayer());
  auto& hitted = _world->GetPool<Hero::HittedSignal>();
  for (int i = 0; i < found; ++i) {
    const Entity enemy = EnemyContact::EnemyOf(*_world, _hits[static_cast<std::size_t>(i)].Collider);
    // Added to whatever the signal already holds: at 30 per hit, two colliders of one enemy add
    // 60.
    if (enemy != Engine::Ecs::NullEntity) hitted.GetOrAdd(enemy).Damage += damage;
  }
}

void StormTrooperUltimateProcessing::ShowRay(const Components::LevelObjects& objects, float heroX) const {
  const Engine::BoxCollider* box = objects.LaserRayBox.Get();
  if (box == nullptr) return;
  Engine::GameObject* rayObject = box->GetGameObject();
  Engine::Transform& ray = rayObject->GetTransform();
  const glm::vec3 position = ray.GetPosition();
  ray.SetPosition({heroX, position.y, position.z});

  // The tween outlives this call, so the lambdas keep handles and resolve them at each use; a
  // destroyed ray or renderer then gives null instead of a dangling pointer.
  const Engine::Ref<Engine::GameObject> shown = rayObject;
  const Engine::Ref<Engine::Render::MeshRenderer> renderer = objects.LaserRayRenderer;
  // The renderer's own colour fades, not a shared material, which every other user would see.
  const auto alpha = [renderer] {
    const Engine::Render::MeshRenderer* resolved = renderer.Get();
    return resolved != nullptr ? resolved->GetColor().a : 0.0f;
  };
  const auto setAlpha = [renderer](float value) {
    if (Engine::Render::MeshRenderer* resolved = renderer.Get()) {
      glm::vec4 color = resolved->GetColor();
      color.a = value;
      resolved->SetColor(color);
    }
  };
  // A finished fade leaves the alpha at 0, so the colour has to be made opaque again before the
  // next one.
  setAlpha(1.0f);
  // Show, fade, hide, in that order. InCubic starts slowly: halfway through the time the alpha has
  // lost 0.5 cubed, or 0.125, and still stands at 0.875.
  Engine::Tween::Default()
      .Sequence()
      .AppendCallback([shown] {
        if (Engine::GameObject* object = shown.Get()) object->SetActive(true);
      })
      .Append(Engine::Tween::Default().To(alpha, setAlpha, 0.0f, _heroesConfig->LaserRayShowTime)
                  .SetEase(Engine::Tween::Ease::InCubic))
      .AppendCallback([shown] {
        if (Engine::GameObject* object = shown.Get()) object->SetActive(false);
      })
      .SetLink([shown] { return static_cast<bool>(shown); });
}

}  // namespace Modules::QX::PlayerHeroes
