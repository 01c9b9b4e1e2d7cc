// Turns every upgrade signal of the frame into the stored level (through the run cache), the
// mirror in PlayerUpgrades.BonusLevels that every effect reads, the record of picks and the last
// upgraded type, and the side signals of the few types that act at once (health, heal, wall,
// money). The effect systems run after it in the same frame.
#pragma once

#include <vector>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::Progression {

class NewUpgradeProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // Applies one signal to `stored`; returns the resulting level.
  int Apply(std::vector<int>& stored, Data::PlayerUpgradeType type, bool isLoadBonus);
  void RememberLast(Data::PlayerUpgradeType type, int level);
  void RecordPicks();

  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;     // NewUpgradeSignal
  Engine::Ecs::Filter* _history = nullptr;     // BonusHistory
  Engine::Ecs::Filter* _last = nullptr;        // LastUpgradedBonus
  Engine::Ecs::Filter* _experience = nullptr;  // PlayerExperience
  std::vector<Data::PlayerUpgradeType> _picks;  // this frame's, kept to reuse its storage
};

}  // namespace Modules::QX::Progression
