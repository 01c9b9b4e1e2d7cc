// The part of a component pool that does not depend on the component type: which entities hold
// the component and the storage slot each holder uses (entity index -> slot), and the
// bookkeeping that keeps the world's component counts and the filters in step with every add
// and removal.
//
// Slots, not dense positions, address the components: a component never moves while it is on
// its entity, so references stay valid whatever other entities add or remove.
#pragma once

#include <cstddef>
#include <cstdint>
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
  // Every slot below _fresh is in use except those on the free stack.
  int Count() const { return _fresh - static_cast<int>(_freeCount); }
  World& GetWorld() { return _world; }
  const World& GetWorld() const { return _world; }
  int GetTypeIndex() const { return _typeIndex; }

 protected:
  // `resetHook`: the type has a reset hook, which may touch the world while it runs.
  // `resetOnLeave`: ResetSlot does something (a hook, or a value that must be cleared at once).
  IPool(World& world, int typeIndex, bool resetHook, bool resetOnLeave);

  // Gives e a slot, counts the component on the entity and updates the filters; returns the slot.
  // Out of line, as it may grow the entity table first.
  int Attach(Entity e);
  // The same for an entity the table already covers: inline, as every add runs it (defined at
  // the end of World.h, which it needs whole).
  inline int AttachCovered(Entity e);
  // AttachCovered's rare paths: a slot never used before, and the filters that need more than
  // one word test or that the entity leaves.
  int NewSlot();
  void AttachRare(Entity e);
  int SlotOf(Entity e) const { return _sparse[e]; }
  // Whether the entity table has a row for this index (a negative entity, as a huge one, has not).
  bool Covers(std::size_t index) const { return index < _covered; }
  int SlotAt(std::size_t index) const { return _sparse[index]; }  // -1 when absent

  // A slot index used for the first time: the storage behind it must exist afterwards.
  virtual void OnNewSlot(int slot) = 0;
  // The component in this slot has just left its entity: run the hook or clear it.
  virtual void ResetSlot(int slot) = 0;
  // The same for every slot at once (those already free too), for a type without a reset hook.
  virtual void ResetAllSlots(int slotCount) = 0;

 private:
  friend class World;
  friend class Filter;

  World& _world;
  const int _typeIndex;
  const bool _resetHook;
  const bool _resetOnLeave;
  // This pool's bit in every entity's mask row (set by the world on registration).
  std::size_t _maskWord = 0;
  std::uint64_t _maskBit = 0;
  // The world's mask rows as the world last shared them (it does whenever they move), so that an
  // add reaches its row without going through the world.
  std::uint64_t* _rows = nullptr;
  std::size_t _stride = 1;
  std::vector<int> _sparse;       // entity -> slot, -1 when absent
  std::size_t _covered = 0;       // _sparse.size(), kept apart for the add's one test
  // Free slots: those on the stack, and every slot from _fresh up to _slotCount. Emptying the
  // pool at once frees every slot by setting _fresh to 0, without a write per slot, and the
  // next holders then take the slots in order. The stack is sized for every slot to be free at
  // once so that pushing never checks for room: the first _freeCount entries are in use.
  std::vector<int> _freeSlots;
  std::size_t _freeCount = 0;
  int _fresh = 0;
  int _slotCount = 0;
  // A filter over this type, with its test on the other types (its first word, which is all of
  // it for most filters) kept here, so that most adds and removals settle each filter with one
  // word test. An empty test passes, as for the filter over this type alone.
  struct FilterLink {
    Filter* Target = nullptr;
    std::size_t Word = 0;
    // The bits the test reads, and the value they must have: one mask and one compare.
    std::uint64_t Mask = 0;
    std::uint64_t Want = 0;
    bool Rest = false;  // the test spans more words: the filter's own test decides
    bool Passes(const std::uint64_t* row) const {
      const std::uint64_t bits = row[Word];
      return (bits & Mask) == Want;
    }
  };
  FilterLink LinkTo(Filter& filter) const;
  void LinkIncluded(Filter& filter);
  void LinkExcluded(Filter& filter);

  std::vector<FilterLink> _includedBy;  // filters that require this component
  std::vector<FilterLink> _excludedBy;  // filters that reject it
  // What an add must do, sorted by cost so that the usual filters need no per-link flag tests:
  // the filter over this type alone, which tests nothing else (there is at most one, as filters
  // over the same sets are shared); those that test one word; and, in AttachRare, those whose
  // test spans more words and those that reject the type.
  Filter* _holders = nullptr;
  // Ends with a link to no filter, so that the add walks it without loading its end.
  std::vector<FilterLink> _enterOnWord{FilterLink{}};
  std::vector<FilterLink> _enterRest;
  bool _attachRare = false;
};

}  // namespace Engine::Ecs
