// One pool per component type and world. Components are default-constructed value types kept
// in fixed-size pages, so a reference to one stays valid while other entities come and go.
// When a component leaves its entity it is reset for reuse: by the type's own
// `static void AutoReset(T&)` if it has one (which may keep buffers or release engine objects),
// otherwise by assigning T{}. A plain-data type without a hook is reset when its slot is taken
// again instead: nothing can tell the difference, and the removal of a one-frame signal by the
// thousand then need not touch the components at all.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/ecs/PoolBase.h"
#include "engine/ecs/TypeIndex.h"

namespace Engine::Ecs {

template <class T>
concept AutoResettable = requires(T& component) { T::AutoReset(component); };

template <class T>
class Pool final : public IPool {
  static_assert(std::is_default_constructible_v<T>, "components are default-constructed");

 public:
  explicit Pool(World& world)
      : IPool(world, Detail::TypeIndex<T>(), AutoResettable<T>,
              AutoResettable<T> || (!kTag && !kResetWhenTaken)) {}

  T& Add(Entity e) {
    assert(!Has(e) && "the entity already has this component");
    return GetOrAdd(e);
  }
  T& Get(Entity e) {
    assert(Has(e) && "the entity does not have this component");
    return At(SlotOf(e));
  }
  const T& Get(Entity e) const {
    assert(Has(e) && "the entity does not have this component");
    return At(SlotOf(e));
  }
  T& GetOrAdd(Entity e) {
    // One bounds test serves both the lookup and the add; a negative entity fails it too.
    const auto index = static_cast<std::size_t>(e);
    if (Covers(index)) [[likely]] {
      const int held = SlotAt(index);
      return held >= 0 ? At(held) : Taken(AttachCovered(e));
    }
    return Taken(Attach(e));
  }

 private:
  // About 16 KiB per page, a power of two so that a slot splits with a shift and a mask.
  static constexpr std::size_t kPageSize =
      std::bit_floor(std::max<std::size_t>(16, 16384 / sizeof(T)));
  static constexpr int kPageShift = std::countr_zero(kPageSize);
  static constexpr bool kTag = std::is_empty_v<T>;
  static constexpr bool kResetWhenTaken = !kTag && !AutoResettable<T> && std::is_trivially_copyable_v<T> &&
                                          std::is_trivially_destructible_v<T>;

  T& Taken(int slot) {
    T& component = At(slot);
    if constexpr (kResetWhenTaken) {
      component = T{};
    }
    return component;
  }

  T& At(int slot) {
    if constexpr (kTag) {
      return _tag;
    } else {
      return _pages[static_cast<std::size_t>(slot) >> kPageShift]
                   [static_cast<std::size_t>(slot) & (kPageSize - 1)];
    }
  }
  const T& At(int slot) const { return const_cast<Pool*>(this)->At(slot); }

  void OnNewSlot(int slot) override {
    if constexpr (!kTag) {
      if (static_cast<std::size_t>(slot) >> kPageShift >= _pages.size()) {
        _pages.push_back(std::make_unique<T[]>(kPageSize));
      }
    }
  }

  void ResetSlot(int slot) override {
    if constexpr (AutoResettable<T>) {
      T::AutoReset(At(slot));
    } else if constexpr (!kTag && !kResetWhenTaken) {
      At(slot) = T{};
    }
  }

  void ResetAllSlots(int slotCount) override {
    if constexpr (!kTag && !kResetWhenTaken && !AutoResettable<T>) {
      for (int slot = 0; slot < slotCount; ++slot) {
        ResetSlot(slot);
      }
    }
  }

  std::vector<std::unique_ptr<T[]>> _pages;
  // Field-less tags need no storage: every holder shares this one.
  struct NoTag {};
  [[no_unique_address]] std::conditional_t<kTag, T, NoTag> _tag{};
};

}  // namespace Engine::Ecs

// Add's inline path needs the world whole.
#include "engine/ecs/World.h"
