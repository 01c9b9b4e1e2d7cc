// A screen part: a scene object placed on a screen template that the screen initialises with
// the world and the screen's entity when the screen is created, so that it can register itself
// for the systems (usually as a view component on that entity). Concrete parts derive through
// Engine::CloneComponent<Derived, AUIEntity>.
#pragma once

#include "engine/core/Object.h"
#include "engine/ecs/Fwd.h"

namespace Modules::UICore {

class AUIEntity : public Engine::Behaviour {
 public:
  virtual void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) = 0;
};

}  // namespace Modules::UICore
