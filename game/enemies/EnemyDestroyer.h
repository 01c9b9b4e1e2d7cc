// Turns enemies asked to die into corpses: a carried barrel drops out of sight, a snowball
// breaks and frees its riders as enemies of their own, the body plays its death and goes limp
// with a push, the corpse upgrades get its body, and the entity goes after twice its body time.
// From then on it is no live enemy.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

class EnemyDestroyer final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void BreakSnowball(Engine::Ecs::Entity ball, float disappearWaiter);

  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _dying = nullptr;  // Enemy, RagdollRef, DestroySignal, OrvaneView
};

}  // namespace Modules::QX::Enemies
