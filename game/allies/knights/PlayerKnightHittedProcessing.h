// Enemies' blows on knights: each takes what was dealt to it this frame and dies at 0 or less.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::PlayerAssistants {

class PlayerKnightHittedProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _hit = nullptr;  // PlayerKnight, EnemyHittedSignal
};

}  // namespace Modules::QX::PlayerAssistants
