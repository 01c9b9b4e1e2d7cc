// Finishes the opening of a new world once the level's world transition has played (position 2):
// with a NewWorldOpenTag and a WorldTransitionFinishedTag both present, it asks the lobby to come
// in line with the new world (a load signal moving right, seen at positions 3 and 4 this frame),
// lets every hero cheer and, 2 s of real time later, strike its start pose, and clears both
// markers.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Flow {

class NewWorldOpenProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float GameStartDelay = 2.0f;  // real seconds after the cheer

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _opened = nullptr;    // NewWorldOpenTag
  Engine::Ecs::Filter* _finished = nullptr;  // WorldTransitionFinishedTag
  Engine::Ecs::Filter* _heroes = nullptr;    // Player
};

}  // namespace Modules::QX::Flow
