// The engine object's side of the entity-view link: the entity the object belongs to. Engine-side
// code finds an object's entity by looking for this on the object or its parents.
#pragma once

#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"

namespace Modules::ViewHub {

class EntityRef : public Engine::CloneComponent<EntityRef> {
 public:
  Engine::Ecs::Entity Entity = Engine::Ecs::NullEntity;

  EntityRef() = default;
  // The link belongs to the object it was made for: a copy of the object starts unlinked.
  EntityRef(const EntityRef& other) : CloneComponent(other) {}
  EntityRef& operator=(const EntityRef&) = delete;
};

}  // namespace Modules::ViewHub

LF_TYPE_NAME(Modules::ViewHub::EntityRef, "Modules.ViewHub.EntityRef");
