// The part of a component pool that does not depend on the component type: which entities hold
// the component and the storage slot each holder uses (entity index -> slot), and the
// bookkeeping that keeps the world's component counts and the filters in step with every add
// and removal.
//
// Slots, not dense positions, address the components: a component never moves while it is on
// its entity, so references stay valid whatever other entities add or remove.
#pragma once

#include <cstddef>
#include <span>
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
  // Removes the component from every holder, in the order `holders` lists them; `holders` is the
  // filter over this component alone. As Del for each in turn, only cheaper: one-frame signals
  // leave this way by the thousand every frame.
  void DelAll(const Filter& holders);
  int Count() const { return _count; }
  World& GetWorld() { return _world; }
  const World& GetWorld() const { return _world; }
  int GetTypeIndex() const { return _typeIndex; }

 protected:
  // `resetHook`: the type has a reset hook, which may touch the world while it runs.
  IPool(World& world, int typeIndex, bool resetHook);

  // Gives e a slot, counts the component on the entity and updates the filters; returns the slot.
  int Attach(Entity e);
  // Attach's rare path: the entity table or the slots must grow first.
  int NewSlotFor(Entity e);
  int SlotOf(Entity e) const { return _sparse[e]; }

  // A slot index used for the first time: the storage behind it must exist afterwards.
  virtual void OnNewSlot(int slot) = 0;
  // The component in this slot has just left its entity: run the hook or clear it.
  virtual void ResetSlot(int slot) = 0;
  // The same for many slots at once, for a type without a reset hook.
  virtual void ResetSlots(std::span<const int> slots) = 0;

 private:
  friend class World;

  World& _world;
  const int _typeIndex;
  const bool _resetHook;
  std::vector<int> _sparse;       // entity -> slot, -1 when absent
  int _count = 0;  // holders
  // A stack of free slots, sized for every slot to be free at once so that pushing never checks
  // for room: the first _freeCount entries are in use.
  std::vector<int> _freeSlots;
  std::size_t _freeCount = 0;
  int _slotCount = 0;
  std::vector<Filter*> _includedBy;  // filters that require this component
  std::vector<Filter*> _excludedBy;  // filters that reject it
};

}  // namespace Engine::Ecs
