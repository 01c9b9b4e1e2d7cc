// Shows the current world's play scenery when play starts (position 143): in the frame in which
// a GamePlayState is entered, every world's scenery object is shown exactly when it belongs to
// the current world.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Flow {

class LevelVisualChangeProcessor final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _playEntered = nullptr;  // GamePlayState, StateEnter
  Engine::Ecs::Filter* _visuals = nullptr;      // LevelVisuals
};

}  // namespace Modules::QX::Flow
