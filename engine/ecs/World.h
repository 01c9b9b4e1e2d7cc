// The world: entities, one pool per component type, and the filters over them.
//
// An entity is an index plus a generation; a freed index is recycled with the next generation.
// An entity exists from NewEntity until DelEntity, or until it loses its last component. Reset
// hooks run on every component that leaves, and they may touch the world themselves (destroy
// other entities, remove components, even make new ones): every loop here re-checks its state
// after each removal.
#pragma once

#include <cassert>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/FilterBuilder.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/TypeIndex.h"

namespace Engine::Ecs {

class World {
 public:
  World();
  ~World();  // Destroy()
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Entity NewEntity();
  // Removes every component (reset hooks run), frees the index and bumps its generation.
  void DelEntity(Entity e);
  bool IsEntityAlive(Entity e) const {
    return e >= 0 && static_cast<std::size_t>(e) < _entities.size() &&
           _entities[static_cast<std::size_t>(e)].Alive;
  }
  // The index's current generation (for a freed index: the one its next entity will have).
  int GetEntityGen(Entity e) const {
    return e >= 0 && static_cast<std::size_t>(e) < _entities.size()
               ? _entities[static_cast<std::size_t>(e)].Gen
               : 0;
  }
  int GetComponentsCount(Entity e) const;  // 0 for an entity that is not alive
  // Entity indexes in use or free. Per-entity tables that grow take twice this many rows at
  // once, so that they do not grow again and again one frame after another as a world fills.
  std::size_t GetIndexCount() const { return _entities.size(); }
  // Entity indexes that every filter's tables already cover (at least GetIndexCount()).
  std::size_t GetIndexRoom() const { return _indexRoom; }

  template <class T>
  Pool<T>& GetPool();
  // world.Filter<A, B>().Exc<C>().End(); at least one included type.
  template <class... Inc>
  FilterBuilder Filter();

  bool IsAlive() const { return _alive; }
  // Destroys every live entity (reset hooks run), then the pools and filters. Idempotent.
  void Destroy();

  // References to an entity that is not alive never resolve, even once its index is reused.
  PackedEntity PackEntity(Entity e) const;
  bool Unpack(const PackedEntity& packed, Entity& out) const;
  PackedEntityWithWorld PackEntityWithWorld(Entity e);
  // Fills `out` with the live entities in index order; returns how many.
  int GetAllEntities(std::vector<Entity>& out) const;

  // Whether this address is a world that has not been deleted (destroyed or not): lets stored
  // references test their world without touching freed memory.
  static bool Exists(const World* world);

 private:
  friend class IPool;
  friend class FilterBuilder;

  struct EntityData {
    int Gen = 1;
    bool Alive = false;  // false: the index is free
  };

  // Every entity has a row of _maskWords words with one bit per pool of this world (the pool's
  // place in _pools), so that a filter tells whether an entity matches with a word test or two
  // instead of asking each pool. The row is also the entity's component count: all clear, none.
  std::uint64_t* MaskRow(Entity e) {
    return _masks.data() + static_cast<std::size_t>(e) * _maskWords;
  }
  const std::uint64_t* MaskRow(Entity e) const {
    return _masks.data() + static_cast<std::size_t>(e) * _maskWords;
  }
  // The first pool at or after `from` (in creation order) that e holds; _pools.size() if none.
  std::size_t NextHeldPool(Entity e, std::size_t from) const;
  bool HoldsNothing(Entity e) const {
    const std::uint64_t* row = MaskRow(e);
    for (std::size_t i = 0; i < _maskWords; ++i) {
      if (row[i] != 0) {
        return false;
      }
    }
    return true;
  }
  // Tells every pool where the mask rows now lie.
  void ShareRows();
  // Doubles the index room that every filter's tables cover; rare, as indexes recycle.
  void GrowIndexRoom();

  IPool* PoolByIndex(int typeIndex) const {
    return static_cast<std::size_t>(typeIndex) < _poolsByType.size()
               ? _poolsByType[static_cast<std::size_t>(typeIndex)].get()
               : nullptr;
  }
  void RegisterPool(int typeIndex, std::unique_ptr<IPool> pool);
  Ecs::Filter& BuildFilter(std::vector<IPool*> include, std::vector<IPool*> exclude);

  // After a removal's hook: frees the entity if it is still the same one and now empty.
  void FreeIfEmpty(Entity e, int gen) {
    if (IsEntityAlive(e) && _entities[static_cast<std::size_t>(e)].Gen == gen && HoldsNothing(e)) {
      FreeEntity(e);
    }
  }
  void FreeEntity(Entity e);

  std::vector<EntityData> _entities;
  std::vector<std::uint64_t> _masks;  // _maskWords per entity index, zero for a free index
  std::size_t _maskWords = 1;
  std::size_t _indexRoom = 64;
  std::vector<Entity> _freeEntities;
  std::vector<std::unique_ptr<IPool>> _poolsByType;  // by type index; null for unused types
  std::vector<IPool*> _pools;                        // in creation order
  std::vector<std::unique_ptr<Ecs::Filter>> _filters;
  std::map<std::vector<int>, Ecs::Filter*> _filtersByKey;
  bool _alive = true;
};

template <class T>
Pool<T>& World::GetPool() {
  static_assert(std::is_same_v<T, std::remove_cv_t<T>>, "pools hold plain component types");
  assert(_alive && "the world has been destroyed");
  const int index = Detail::TypeIndex<T>();
  if (IPool* pool = PoolByIndex(index)) {
    return static_cast<Pool<T>&>(*pool);
  }
  auto pool = std::make_unique<Pool<T>>(*this);
  Pool<T>& result = *pool;
  RegisterPool(index, std::move(pool));
  return result;
}

template <class... Inc>
FilterBuilder World::Filter() {
  static_assert(sizeof...(Inc) > 0, "a filter includes at least one component type");
  return FilterBuilder(*this, {&GetPool<Inc>()...});
}

template <class... Types>
FilterBuilder& FilterBuilder::Exc() {
  (_exclude.push_back(&_world->GetPool<Types>()), ...);
  return *this;
}

inline int IPool::AttachCovered(Entity e) {
  assert(_world.IsEntityAlive(e) && "adding a component to an entity that is not alive");
  assert(static_cast<std::size_t>(e) < _sparse.size());
  // Slots freed all at once come first: a one-frame signal's pool takes them by the thousand.
  int slot;
  if (_fresh < _slotCount) [[likely]] {
    slot = _fresh++;
  } else if (_freeCount > 0) {
    slot = _freeSlots[--_freeCount];
  } else {
    slot = NewSlot();
  }
  _sparse[static_cast<std::size_t>(e)] = slot;
  std::uint64_t* const row = _rows + static_cast<std::size_t>(e) * _stride;
  row[_maskWord] |= _maskBit;
  if (_holders != nullptr) [[likely]] {
    _holders->Enter(e);
  }
  for (const FilterLink* link = _enterOnWord.data(); link->Target != nullptr; ++link) {
    if (link->Passes(row)) {
      link->Target->Enter(e);
    }
  }
  if (_attachRare) [[unlikely]] {
    AttachRare(e);
  }
  return slot;
}

}  // namespace Engine::Ecs
