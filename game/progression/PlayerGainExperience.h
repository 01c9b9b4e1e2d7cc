// During play: every enemy destroyed this frame that still gives experience adds it to the
// world run's experience, which the run cache keeps for the next checkpoint. Unless the game is
// paused, the level-up check follows in the same frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Progression {

class PlayerGainExperience final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _playing = nullptr;     // GamePlayState
  Engine::Ecs::Filter* _killed = nullptr;      // ExpGiver + DestroySignal
  Engine::Ecs::Filter* _experience = nullptr;  // PlayerExperience
  Engine::Ecs::Filter* _paused = nullptr;      // PlayerPausedTag
  Engine::Ecs::Filter* _widgets = nullptr;     // LevelAndExpUIView
};

}  // namespace Modules::QX::Progression
