// Fills the free level-up offer, once per showing, with the last upgrade taken and its level.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Rewarded {

class FreeLevelUpShowProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _shown = nullptr;  // FreeLevelUpUIView, FreeLevelUpShownTag
  Engine::Ecs::Filter* _last = nullptr;   // LastUpgradedBonus
};

}  // namespace Modules::QX::Rewarded
