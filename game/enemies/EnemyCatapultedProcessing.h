// The enemy catapult: a free catapult that a rider walks into seats it (the rider leaves the
// movers' and the hero's sight meanwhile); at the catapult's attack moment the rider is thrown
// at the hero and lands on the wall. A catapult touched while its seat is taken only starts its
// throw again and keeps its rider. A catapult killed with a rider on its seat throws it as it
// falls: its attack moment would never come, and a rider left on the wreck could be neither
// reached nor counted out, so the round could not end. Runs only while a hero with a view exists.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

class EnemyCatapultedProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Seat(Engine::Ecs::Entity catapult);
  void Throw(Engine::Ecs::Entity catapult, Engine::Ecs::Entity hero);
  // The entity still lives and is not on its way out.
  bool IsAvailable(Engine::Ecs::Entity entity) const;
  void StartAttack(Engine::Ecs::Entity catapult);

  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _heroes = nullptr;    // Player, OrvaneView
  Engine::Ecs::Filter* _touched = nullptr;   // Catapult, Triggered, TargetedEntity; not WaitTimer
  Engine::Ecs::Filter* _throwing = nullptr;  // Catapult, AnimationAttackEventSignal
  Engine::Ecs::Filter* _wrecked = nullptr;   // Catapult; not Enemy (killed)
};

}  // namespace Modules::QX::Enemies
