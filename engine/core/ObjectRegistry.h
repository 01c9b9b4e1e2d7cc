// The slot table behind every ObjectId. Each live Object holds one slot; releasing a slot bumps
// its generation, so ids handed out before read as gone even after the slot is reused.
#pragma once

#include <cstddef>

#include "engine/core/Handle.h"

namespace Engine::ObjectRegistry {

ObjectId Acquire(Object& object);
// Marks the object gone. Safe to call twice: a stale id (older generation) is ignored.
void Release(ObjectId id);
Object* Resolve(ObjectId id);
std::size_t LiveCount();

}  // namespace Engine::ObjectRegistry
