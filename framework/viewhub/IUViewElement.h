// Something that makes an entity's view: given an entity, it provides and links the engine
// object that shows it.
#pragma once

#include "engine/ecs/Fwd.h"

namespace Modules::ViewHub {

class IUViewElement {
 public:
  virtual ~IUViewElement() = default;
  virtual void Allocate(Engine::Ecs::Entity entity, Engine::Ecs::World& world) = 0;
};

}  // namespace Modules::ViewHub
