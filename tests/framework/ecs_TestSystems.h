// Systems for tests: a step that runs a callback at a chosen place of a group, so a test can
// make or observe components at exact positions of the frame.
#pragma once

#include <functional>
#include <utility>

#include "engine/ecs/ISystem.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "framework/ecs/TimeService.h"

namespace FrameworkTests {

class StepSystem final : public Engine::Ecs::ISystem {
 public:
  explicit StepSystem(std::function<void(Engine::Ecs::World&)> run) : _run(std::move(run)) {}
  void Run(Engine::Ecs::Systems& systems) override { _run(systems.GetWorld()); }

 private:
  std::function<void(Engine::Ecs::World&)> _run;
};

// Reads the time service as every game system does: through injection.
class TimeProbe final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override { injector.Fill(Time); }
  void Run(Engine::Ecs::Systems& /*systems*/) override {
    ++Runs;
    if (Time != nullptr) Seen = *Time;
  }

  Modules::Ecs::TimeService* Time = nullptr;
  Modules::Ecs::TimeService Seen;
  int Runs = 0;
};

}  // namespace FrameworkTests
