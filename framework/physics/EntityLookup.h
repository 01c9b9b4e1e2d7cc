// The entity that an engine object shows: that of the EntityRef on the object, else of the
// nearest one on its parents, else the null entity.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ecs/Entity.h"
#include "framework/utils/GameObjectExtensions.h"
#include "framework/viewhub/EntityRef.h"

namespace Modules::Physics {

inline Engine::Ecs::Entity EntityOf(const Engine::GameObject* object) {
  ViewHub::EntityRef* ref = nullptr;
  return Utils::GameObjectExtensions::TryGetComponentInParent(object, ref) ? ref->Entity
                                                                            : Engine::Ecs::NullEntity;
}

}  // namespace Modules::Physics
