// On a world change in the lobby: reloads the new world's stored upgrades and experience into
// the run cache, re-applies every stored level, and puts the world's experience back on the
// experience entity for its level to be worked out again later in the frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Progression {

class PlayerUpgradesInit final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _changeWorld = nullptr;  // ChangeWorldSignal
  Engine::Ecs::Filter* _experience = nullptr;   // PlayerExperience
};

}  // namespace Modules::QX::Progression
