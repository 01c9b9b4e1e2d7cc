// Applies pause requests at the very end of the game group, so a pause or resume posted anywhere
// in a frame changes the time scale only once every system has run that frame. Requests are
// applied in the order they were made, so the last one decides; one resume lifts every pause,
// however many were asked for.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/flow/Components.h"

namespace Modules::QX::Flow {

class PauseGameProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Pause();
  void Resume();

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;       // SetPauseSignal
  Engine::Ecs::Filter* _playerPaused = nullptr;  // PlayerPausedTag
  Engine::Ecs::Filter* _enemiesPaused = nullptr; // EnemiesPausedTag
  Engine::Ecs::Pool<SetPauseSignal>* _signalPool = nullptr;
  Engine::Ecs::Pool<PlayerPausedTag>* _playerPausedPool = nullptr;
  Engine::Ecs::Pool<EnemiesPausedTag>* _enemiesPausedPool = nullptr;
};

}  // namespace Modules::QX::Flow
