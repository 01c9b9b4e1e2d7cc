// The part of a component pool that does not depend on the component type: which entities hold
// the component (a sparse set over entity indexes with a dense list of holders), the storage
// slot each holder uses, and the bookkeeping that keeps the world's component counts and the
// filters in step with every add and removal.
//
// Slots, not dense positions, address the components: a component never moves while it is on
// its entity, so references stay valid whatever other entities add or remove.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ecs/Entity.h"

namespace Engine::Ecs {

class IPool {
 public:
  IPool(const IPool&) = delete;
  IPool& operator=(const IPool&) = delete;
  virtual ~IPool();

  bool Has(Entity e) const {
    return e >= 0 && static_cast<std::size_t>(e) < _sparse.size() && _sparse[e] >= 0;
  }
  // No-op when absent. The reset hook runs after the component has left the entity and every
  // filter; an entity left with no component is destroyed.
  void Del(Entity e);
  int Count() const { return static_cast<int>(_dense.size()); }
  World& GetWorld() { return _world; }
  const World& GetWorld() const { return _world; }
  int GetTypeIndex() const { return _typeIndex; }

 protected:
  IPool(World& world, int typeIndex);

  // Gives e a slot, counts the component on the entity and updates the filters; returns the slot.
  int Attach(Entity e);
  int SlotOf(Entity e) const { return _sparse[e]; }

  // A slot index used for the first time: the storage behind it must exist afterwards.
  virtual void OnNewSlot(int slot) = 0;
  // The component in this slot has just left its entity: run the hook or clear it.
  virtual void ResetSlot(int slot) = 0;

 private:
  friend class World;

  World& _world;
  const int _typeIndex;
  std::vector<int> _sparse;       // entity -> slot, -1 when absent
  std::vector<Entity> _dense;     // holders; order carries no meaning (swap-removed)
  std::vector<int> _denseOfSlot;  // slot -> position of its holder in _dense
  std::vector<int> _freeSlots;
  int _slotCount = 0;
  std::vector<Filter*> _includedBy;  // filters that require this component
  std::vector<Filter*> _excludedBy;  // filters that reject it
};

}  // namespace Engine::Ecs
