// Moves the play camera's follow object sideways with the hero (position 12), every frame and in
// every state: its x becomes the hero's x (with several heroes, the last one's), its height and
// depth stay where they were made.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Flow {

class SmartCameraFollowProcssing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _followObjects = nullptr;  // CameraFollowTag, OrvaneView
  Engine::Ecs::Filter* _heroes = nullptr;         // Player, OrvaneView
};

}  // namespace Modules::QX::Flow
