// Forward declarations of the entity-component-system types, for headers that only pass them
// around by pointer or reference.
#pragma once

namespace Engine::Ecs {

using Entity = int;

class World;
class IPool;
template <class T>
class Pool;
class Filter;
class FilterBuilder;
struct PackedEntity;
struct PackedEntityWithWorld;
class ISystem;
class Injector;
class Systems;

}  // namespace Engine::Ecs
