// Membership bookkeeping shared by every pool. The order inside Del matters: the component
// leaves the entity and every filter first, so that a reset hook sees the world as it will be;
// its slot is recycled only after the hook, so that the hook's own adds cannot land on it.
//
// DelAll takes a shortcut where nothing can watch the steps in between (no reset hook, no pass
// open over a filter that loses members): every filter that includes the type is emptied in one
// sweep instead of member by member, and the resets run together at the end.
#include "engine/ecs/PoolBase.h"

#include <algorithm>
#include <cassert>

#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

namespace Engine::Ecs {

IPool::IPool(World& world, int typeIndex, bool resetHook)
    : _world(world), _typeIndex(typeIndex), _resetHook(resetHook) {}

IPool::~IPool() = default;

int IPool::NewSlotFor(Entity e) {
  const auto index = static_cast<std::size_t>(e);
  if (index >= _sparse.size()) {
    _sparse.resize(
        std::max({index + 1, _sparse.size() * 2, _world.GetIndexCount() * 2, std::size_t{64}}), -1);
  }
  if (_freeCount > 0) {
    return _freeSlots[--_freeCount];
  }
  const int slot = _slotCount++;
  // Room for every slot to be free at once, taken now rather than in a later removal.
  if (_freeSlots.size() < static_cast<std::size_t>(_slotCount)) {
    _freeSlots.resize(std::max(_freeSlots.size() * 2, std::size_t{64}));
  }
  OnNewSlot(slot);
  return slot;
}

int IPool::Attach(Entity e) {
  assert(_world.IsEntityAlive(e) && "adding a component to an entity that is not alive");
  const auto index = static_cast<std::size_t>(e);
  int slot;
  if (index < _sparse.size() && _freeCount > 0) [[likely]] {
    slot = _freeSlots[--_freeCount];
  } else {
    slot = NewSlotFor(e);
  }
  _sparse[index] = slot;
  ++_count;
  _world.OnComponentAdded(e);

  // Local copies: the compiler cannot tell that entering a filter leaves these lists alone.
  Filter* const* filter = _includedBy.data();
  Filter* const* const included = filter + _includedBy.size();
  for (; filter != included; ++filter) {
    if ((*filter)->MatchesBesides(e, this)) {
      (*filter)->Enter(e);
    }
  }
  for (Filter* excluding : _excludedBy) {
    excluding->Leave(e);
  }
  return slot;
}

void IPool::Del(Entity e) {
  if (!Has(e)) {
    return;
  }
  const auto index = static_cast<std::size_t>(e);
  const int slot = _sparse[index];
  _sparse[index] = -1;
  --_count;
  _world.OnComponentRemoved(e);

  for (Filter* filter : _includedBy) {
    filter->Leave(e);
  }
  for (Filter* filter : _excludedBy) {
    if (filter->MatchesBesides(e, this)) {
      filter->Enter(e);
    }
  }

  const int gen = _world.GetEntityGen(e);
  ResetSlot(slot);
  _freeSlots[_freeCount++] = slot;
  _world.FreeIfEmpty(e, gen);
}

void IPool::DelAll(const Filter& holders) {
  assert(holders._include.size() == 1 && holders._include[0] == this && holders._exclude.empty() &&
         "DelAll takes the filter over the pool's type alone");
  if (_count == 0) {
    return;
  }
  const bool watched =
      _resetHook || std::any_of(_includedBy.begin(), _includedBy.end(),
                                [](const Filter* filter) { return filter->_passes > 0; });
  if (watched) {
    for (const Entity e : holders) {
      Del(e);
    }
    return;
  }
  const std::size_t firstFreed = _freeCount;
  int* const freeSlots = _freeSlots.data();
  std::size_t freeCount = _freeCount;
  int* const sparse = _sparse.data();
  const bool excluded = !_excludedBy.empty();
  for (const Entity e : holders._members) {
    if (e == NullEntity) {
      continue;
    }
    const auto index = static_cast<std::size_t>(e);
    freeSlots[freeCount++] = sparse[index];
    sparse[index] = -1;
    if (excluded) {
      for (Filter* filter : _excludedBy) {
        if (filter->MatchesBesides(e, this)) {
          filter->Enter(e);
        }
      }
    }
    _world.OnComponentRemovedUnwatched(e);
  }
  _freeCount = freeCount;
  _count = 0;
  for (Filter* filter : _includedBy) {
    filter->LeaveAll();
  }
  ResetSlots(std::span<const int>(_freeSlots).subspan(firstFreed, _freeCount - firstFreed));
}

}  // namespace Engine::Ecs
