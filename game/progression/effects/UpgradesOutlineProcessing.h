// The outline pulse of a newly owned upgrade type: in a frame with a new upgrade level, the first
// scene object (in filter order) of each owned type not outlined before in this game scene waits
// for play to be unpaused; then its outline comes on and its width swings from full to nothing
// and back Cycles times, CycleTime seconds a swing, and goes off again. A pick made on the
// paused choice screen therefore pulses once the screen has closed. The types already outlined
// are kept for the life of the system, so a type taken again later never pulses twice.
#pragma once

#include <bitset>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerUpgrade {

class UpgradesOutlineProcessing final : public Engine::Ecs::ISystem {
 public:
  // On an Outlinable whose pulse waits for the end of the pause.
  struct WaitPauseEndTag {};

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void StartPulses();
  void MarkNewTypes();

  const Data::PlayerBonusesConfig* _bonuses = nullptr;
  const Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _paused = nullptr;   // PlayerPausedTag
  Engine::Ecs::Filter* _signals = nullptr;  // NewUpgradeSignal
  Engine::Ecs::Filter* _waiting = nullptr;  // Outlinable, WaitPauseEndTag
  Engine::Ecs::Filter* _idle = nullptr;     // Outlinable; not WaitPauseEndTag
  std::bitset<Data::PlayerUpgradeTypeCount> _showedTypes;
};

}  // namespace Modules::QX::PlayerUpgrade
