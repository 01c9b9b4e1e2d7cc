// Ordinary enemies engaged by a knight turn on it; once the knight is gone (dead or going) they
// run on. Runs every frame, whatever the state or pause.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Enemies {

class SimpleEnemyFightProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  // Enemy, SimpleEnemyTag, Victim, NavMeshAgentRef; not TargetedEntity
  Engine::Ecs::Filter* _victims = nullptr;
};

}  // namespace Modules::QX::Enemies
