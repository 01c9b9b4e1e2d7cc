// The settings screen's requests turned into screens and pauses. Opened during play, the screen
// hides the HUD and, 0.7 s of real time after it has shown, pauses play, so that its own show
// animation is seen running; closing it brings the HUD back and resumes. The lobby opens it with
// neither, and with the home button and the known-upgrades panel hidden.
//
// The pending pause is dropped when the screen closes first, and fires only while the screen is
// still shown and play still runs: a round that ends (or is left) within those 0.7 s would
// otherwise be paused for good behind the roulette or the lobby.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "engine/tween/Handles.h"

namespace Modules::QX::Settings {

class SettingsUIProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float PauseDelaySeconds = 0.7f;

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;
  void Destroy(Engine::Ecs::Systems& systems) override;

 private:
  void Open();
  void Shown();
  void Close();
  void PauseIfStillShown();
  bool InPlay() const;

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _open = nullptr;        // ShowSettingsScreenTag
  Engine::Ecs::Filter* _shown = nullptr;       // SettingsShownTag
  Engine::Ecs::Filter* _close = nullptr;       // CloseSettingsTag
  Engine::Ecs::Filter* _exit = nullptr;        // ExitGameTag, handled later in the same run
  Engine::Ecs::Filter* _play = nullptr;        // GamePlayState
  Engine::Ecs::Filter* _panels = nullptr;      // KnownUpgradesView
  Engine::Ecs::Filter* _homeButtons = nullptr; // HomeButtonView
  Engine::Ecs::Filter* _screens = nullptr;     // UIScreen
  Engine::Tween::TweenHandle _pendingPause;
};

}  // namespace Modules::QX::Settings
