// Pushes a ladder off the wall once the hero's hold on it completed (PlayerInteractedSignal),
// only during play: the ladder falls backwards, its climbers fall with it and vanish without
// experience or death handling, and a trace entity waits for the kill sweep along the fallen
// ladder. The ladder loses Ladder at once, so it is pushed only once and nobody starts to climb it.
#pragma once

#include "engine/core/Forward.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

class LadderFallProcessing final : public Engine::Ecs::ISystem {
 public:
  // The shrink at the end of the fall.
  static constexpr float SCALE_TIME = 0.2f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Push(Engine::Ecs::Entity ladder);
  void DropClimbers(Engine::Ecs::Entity ladder, Engine::Transform& ladderTransform);

  const Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _pushed = nullptr;    // Ladder, OrvaneView, PlayerInteractedSignal
  Engine::Ecs::Filter* _climbers = nullptr;  // Enemy, Climbing, OrvaneView
};

}  // namespace Modules::QX::Enemies
