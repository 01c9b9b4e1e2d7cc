// Ends the flight of every bullet that hit something since the last run: it is marked for
// disposal, and a hero bullet first asks for its hit effect.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Hero {

class BulletHittedProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _hitted = nullptr;  // Bullet, BulletAnimations, HittedSignal
};

}  // namespace Modules::QX::Hero
