// The first-ladder hint (position 117): the first time a ladder stands against the wall while
// the level has an arrow and the play screen a ladder-hint widget, play pauses, the arrow
// points at the first ladder found and the widget shows; after a while of unscaled time both
// hide and play resumes. Stored once run, so that it never runs again.
#pragma once

#include <string_view>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class TutorialConfig;
}

namespace Modules::QX::Tutorial {

class OnFirstLadderSpawn final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::string_view SAVE_KEY = "qx_tutorial_first_ladder";

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::TutorialConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _ladders = nullptr;  // Ladder, OrvaneView, LadderActiveTag
  Engine::Ecs::Filter* _arrows = nullptr;   // Arrow, OrvaneView
  Engine::Ecs::Filter* _views = nullptr;    // OnFirstLadderSpawnUIView
};

}  // namespace Modules::QX::Tutorial
