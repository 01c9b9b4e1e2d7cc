// Delayed destruction: counts each `DestroyTag` down by the scaled frame time and destroys its
// entity once it reaches zero. An entity shown by an engine object loses the object with it.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"

namespace Modules::States {

class TimedDestructorSystem final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _filter = nullptr;  // DestroyTag
  Engine::Ecs::Pool<DestroyTag>* _tags = nullptr;
};

}  // namespace Modules::States
