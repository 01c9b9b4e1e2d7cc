// The ally catapult's reload. While its upgrade is owned, a ready catapult swings during
// unpaused play (the knight leaves at the swing's throw moment) when a landing point is free,
// and in any case waits a full reload before it looks again. Any upgrade taken or replayed holds
// a ready catapult for one second, so a showcase or a level start is never met by a throw.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerAssistants {

class CatapultAttackProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float DelayAfterUpgrade = 1.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerAssistantsConfig* _config = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _ready = nullptr;     // Catapult; not WaitTimer
  Engine::Ecs::Filter* _upgraded = nullptr;  // NewUpgradeSignal
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // PlayerPausedTag
};

}  // namespace Modules::QX::PlayerAssistants
