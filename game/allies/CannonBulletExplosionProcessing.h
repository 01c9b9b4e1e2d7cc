// A cannon ball bursts where it ends, whether it struck an enemy or landed: every enemy collider
// within the splash radius adds the level's cannon damage times the splash factor to its
// enemy's hit, once per collider, and the ball plays its explosion. The struck enemy takes both
// its direct hit and the splash. It stands after the bullets' hit and landing and before the
// bullet destroyer, which removes the spent balls.
#pragma once

#include <array>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Engine {
class Collider;
}
namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerAssistants {

class CannonBulletExplosionProcessing final : public Engine::Ecs::ISystem {
 public:
  // A burst considers at most this many colliders.
  static constexpr int MaxColliders = 50;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Explode(Engine::Ecs::Entity ball, float damage);

  const Data::PlayerAssistantsConfig* _config = nullptr;
  const Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _balls = nullptr;  // CannonBulletTag, OrvaneView, BulletAnimations, DestroySignal
  std::array<Engine::Collider*, MaxColliders> _colliders{};
};

}  // namespace Modules::QX::PlayerAssistants
