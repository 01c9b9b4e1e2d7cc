// A random member of a filter, for systems that pick one target among many.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"

namespace Modules::Utils::EcsFilterExtensions {

// Null for an empty filter. Otherwise draws a position uniformly and returns the first living
// member at that position or later; when none is left from there to the end, the filter's last
// entry (which reads as the null entity if it left during a pass over the filter).
Engine::Ecs::Entity GetRandomEntity(const Engine::Ecs::Filter& filter);

}  // namespace Modules::Utils::EcsFilterExtensions
