// Membership bookkeeping shared by every pool. The order inside Del matters: the component
// leaves the entity and every filter first, so that a reset hook sees the world as it will be;
// its slot is recycled only after the hook, so that the hook's own adds cannot land on it.
#include "engine/ecs/PoolBase.h"

#include <algorithm>
#include <cassert>

#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

namespace Engine::Ecs {

IPool::IPool(World& world, int typeIndex) : _world(world), _typeIndex(typeIndex) {}

IPool::~IPool() = default;

int IPool::Attach(Entity e) {
  assert(_world.IsEntityAlive(e) && "adding a component to an entity that is not alive");
  const auto index = static_cast<std::size_t>(e);
  if (index >= _sparse.size()) {
    _sparse.resize(std::max({index + 1, _sparse.size() * 2, std::size_t{64}}), -1);
  }
  int slot;
  if (_freeSlots.empty()) {
    slot = _slotCount++;
    _denseOfSlot.push_back(0);
    OnNewSlot(slot);
  } else {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  }
  _sparse[index] = slot;
  _denseOfSlot[static_cast<std::size_t>(slot)] = static_cast<int>(_dense.size());
  _dense.push_back(e);
  _world.OnComponentAdded(e);

  for (Filter* filter : _includedBy) {
    if (filter->MatchesBesides(e, this)) {
      filter->Enter(e);
    }
  }
  for (Filter* filter : _excludedBy) {
    filter->Leave(e);
  }
  return slot;
}

void IPool::Del(Entity e) {
  if (!Has(e)) {
    return;
  }
  const auto index = static_cast<std::size_t>(e);
  const int slot = _sparse[index];
  const int position = _denseOfSlot[static_cast<std::size_t>(slot)];
  const Entity last = _dense.back();
  if (last != e) {
    _dense[static_cast<std::size_t>(position)] = last;
    _denseOfSlot[static_cast<std::size_t>(_sparse[static_cast<std::size_t>(last)])] = position;
  }
  _dense.pop_back();
  _sparse[index] = -1;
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
  _freeSlots.push_back(slot);
  _world.FreeIfEmpty(e, gen);
}

}  // namespace Engine::Ecs
