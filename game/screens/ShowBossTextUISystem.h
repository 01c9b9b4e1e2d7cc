// Starts the HUD's boss warning in the run in which a boss is spawned (position 122), once
// per run however many bosses came.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Screens {

class ShowBossTextUISystem final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _spawnedBosses = nullptr;  // BossTag, SpawnedSignal
  Engine::Ecs::Filter* _views = nullptr;          // BossTextUIView
};

}  // namespace Modules::QX::Screens
