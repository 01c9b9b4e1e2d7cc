// The start-up object of the start-up scene. It is an installer of the application container
// that binds nothing; when it starts it sizes the tween pools, lets the advertising SDK show its
// banner and hide it again at the end of the frame in which it was shown, and loads the game
// scene 0.89 s of scaled time later, exactly once. The banner and the scene load run
// independently.
#pragma once

#include <cstddef>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/container/AMonoInstaller.h"

namespace Modules::App {

class AppStartup : public Engine::CloneComponent<AppStartup, Container::AMonoInstaller> {
 public:
  static constexpr int GameSceneBuildIndex = 1;
  static constexpr float LoadGameDelay = 0.89f;  // scaled seconds, so a paused start waits
  static constexpr std::size_t TweenCapacity = 625;
  static constexpr std::size_t SequenceCapacity = 312;

  void Install(Container::IContainer& container) override;
  void Start() override;

  // Loads the game scene, replacing the start-up scene (the application container survives).
  void LoadGame();
  // Schedules LoadGame by name once; later calls do nothing.
  void InitCallback();

 private:
  Engine::Routine HideBannerAtEndOfFrame();

  bool _loadStarted = false;
};

}  // namespace Modules::App

LF_TYPE_NAME(Modules::App::AppStartup, "Modules.App.AppStartup");
