// Free barrels for a player stuck on a level: losses counted per global level index, seen on a
// round-failed state in the frame it is entered. The second loss on a level gives one barrel
// when at most one is bought; the third and later top the bought count up to two.
//
// The round-failed tracker makes its state after this system in the frame, so an ordinary loss
// is never seen here; only a state made earlier in the frame or between frames (a state button)
// counts.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Enemies {

class AddBarrelOnLoseProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void OnLoss();

  Engine::Ecs::Filter* _failed = nullptr;  // RoundFailedState, StateEnter
  // Kept for the life of the scene.
  int _lastLoseLevel = 0;
  int _loseCount = 0;
};

}  // namespace Modules::QX::Enemies
