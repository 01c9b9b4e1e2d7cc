// Disposes of the bullets marked this frame. A hero bullet, a tower's arrow, a cannon ball and a
// drone shot are hidden and parked for reuse, with a short wait before they may fly again and the
// hero's shot modifiers taken off; any other bullet goes with its object.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Hero {

class BulletDestroyer final : public Engine::Ecs::ISystem {
 public:
  // Long enough for the effects and modifiers still reading a bullet this frame and the next to
  // let go of it before it is launched again.
  static constexpr float PoolWait = 0.25f;

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _destroyed = nullptr;  // Bullet, OrvaneView, DestroySignal
};

}  // namespace Modules::QX::Hero
