// An engine-side script that puts its data on the entity of its object when the object is
// spawned as an entity (see ViewElement::Spawn). Concrete ones derive through
// Engine::CloneComponent<Derived, ViewComponent>.
#pragma once

#include "engine/core/Object.h"
#include "engine/ecs/Fwd.h"

namespace Modules::ViewHub {

class ViewComponent : public Engine::Behaviour {
 public:
  // `parentOnScene` is true for every caller in the game.
  virtual void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) = 0;
};

}  // namespace Modules::ViewHub
