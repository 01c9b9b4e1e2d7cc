// Entities and the references to them that may be stored. An entity is an index into its world;
// the world also keeps a generation per index, bumped whenever the index is freed, so that a
// stored reference (index plus generation) to a destroyed entity never resolves to a newer one.
#pragma once

#include "engine/ecs/Fwd.h"

namespace Engine::Ecs {

inline constexpr Entity NullEntity = -1;

// A reference that is resolved against a world the holder already knows.
struct PackedEntity {
  int Id = -1;
  int Gen = 0;
};

// A reference that also remembers its world. It resolves only while that world exists and has
// not been destroyed, the entity is alive, and its generation is the one that was packed.
struct PackedEntityWithWorld {
  // Qualified, because the field's name would otherwise change what `World` means in here.
  Ecs::World* World = nullptr;
  int Id = -1;
  int Gen = 0;

  bool Unpack(Ecs::World*& world, Entity& out) const;
  bool Unpack(Entity& out) const;
  bool IsAlive() const;
};

}  // namespace Engine::Ecs
