// The corpse upgrades. Every fresh body gets one roll: with ExplosionCorpse owned it rolls for a
// burst (and never for a freeze), else with FrostCorpse owned for a freeze; bosses, mini-bosses
// and enemy catapults always fail. A body that passes blinks, ever faster, until it bursts into
// eight shots around it or freezes the enemies near it, then vanishes; any other body sinks
// after its own time. Stands still while the hero's play is paused.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/data/PlayerTypes.h"

namespace Engine {
class Collider;
}
namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerUpgrade {

class CorpseEffectsProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr int Directions[] = {-1, 0, 1};
  static constexpr std::size_t OverlapBufferSize = 50;
  // The burst's shots leave from this much above the body.
  static constexpr float ShotRise = 0.3f;
  // Seconds a burst or frozen body stays before it vanishes.
  static constexpr float VanishAfter = 0.1f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Blink(Engine::Ecs::Entity body, float deltaTime);
  void Apply(Engine::Ecs::Entity body, Data::PlayerUpgradeType type);
  void Freeze(glm::vec3 centre);
  void Burst(glm::vec3 centre);
  void Roll(Data::PlayerUpgradeType type);
  bool NeverTreated(Engine::Ecs::Entity body) const;
  void Vanish(Engine::Ecs::Entity body, float after);

  Ecs::TimeService* _time = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _marked = nullptr;  // CorpseEffect, DestroyTag, CorpseApplied, RagdollRef
  Engine::Ecs::Filter* _fresh = nullptr;   // CorpseEffect, DestroyTag, RagdollRef; not CorpseUsedTag
  Engine::Ecs::Filter* _paused = nullptr;  // PlayerPausedTag
  std::array<Engine::Collider*, OverlapBufferSize> _colliders{};
};

}  // namespace Modules::QX::PlayerUpgrade
