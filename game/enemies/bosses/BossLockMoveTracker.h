// Locks a boss to the wall's line once it has attacked: from the frame after its first attack
// on, the enemy mover keeps its z at the configured wall line. The lock is never lifted.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Enemies {

class BossLockMoveTracker final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _bosses = nullptr;  // Enemy, BossTag, EnemyReload, not BossInRangeTag
};

}  // namespace Modules::QX::Enemies
