// Membership bookkeeping shared by every pool. The order inside Del matters: the component
// leaves the entity and every filter first, so that a reset hook sees the world as it will be;
// its slot is recycled only after the hook, so that the hook's own adds cannot land on it.
//
// Whether an entity was or is in a filter is read from its mask row, which stays in step with
// the filters: a filter holds exactly the live entities whose row matches it. A link's test
// leaves this pool's own bit out, so the same test tells both whether the entity matched before
// the change and whether it matches after.
//
// DelAll takes a shortcut where nothing can watch the steps in between (no reset hook, no pass
// open over a filter that loses members): every filter that includes the type is emptied in one
// sweep instead of member by member, and every slot is freed at once.
#include "engine/ecs/PoolBase.h"

#include <algorithm>
#include <cassert>

#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

namespace Engine::Ecs {

IPool::IPool(World& world, int typeIndex, bool resetHook, bool resetOnLeave)
    : _world(world), _typeIndex(typeIndex), _resetHook(resetHook), _resetOnLeave(resetOnLeave) {}

IPool::~IPool() = default;

IPool::FilterLink IPool::LinkTo(Filter& filter) const {
  FilterLink link{&filter};
  bool found = false;
  for (Filter::MaskWord word : filter.Words()) {
    if (word.Index == _maskWord) {
      word.Include &= ~_maskBit;
      word.Exclude &= ~_maskBit;
    }
    if (word.Include == 0 && word.Exclude == 0) {
      continue;
    }
    if (found) {
      link.Rest = true;
      break;
    }
    found = true;
    link.Word = word.Index;
    link.Mask = word.Include | word.Exclude;
    link.Want = word.Include;
    if ((word.Include & word.Exclude) != 0) {
      link.Want = ~std::uint64_t{0};  // a type both wanted and not: nothing passes
    }
  }
  return link;
}

void IPool::LinkIncluded(Filter& filter) {
  const FilterLink link = LinkTo(filter);
  _includedBy.push_back(link);
  if (link.Rest) {
    _enterRest.push_back(link);
    _attachRare = true;
  } else if (link.Mask == 0) {
    assert(_holders == nullptr);
    _holders = &filter;
  } else {
    _enterOnWord.insert(_enterOnWord.end() - 1, link);
  }
}

void IPool::LinkExcluded(Filter& filter) {
  _excludedBy.push_back(LinkTo(filter));
  _attachRare = true;
}

int IPool::Attach(Entity e) {
  const auto index = static_cast<std::size_t>(e);
  if (index >= _sparse.size()) {
    _sparse.resize(
        std::max({index + 1, _sparse.size() * 2, _world.GetIndexCount() * 2, std::size_t{64}}), -1);
    _covered = _sparse.size();
  }
  return AttachCovered(e);
}

int IPool::NewSlot() {
  assert(_fresh == _slotCount && _freeCount == 0);
  const int slot = _fresh++;
  ++_slotCount;
  // Room for every slot to be free at once, taken now rather than in a later removal.
  if (_freeSlots.size() < static_cast<std::size_t>(_slotCount)) {
    _freeSlots.resize(std::max(_freeSlots.size() * 2, std::size_t{64}));
  }
  OnNewSlot(slot);
  return slot;
}

// The row already holds this pool's bit, which was clear before.
void IPool::AttachRare(Entity e) {
  const std::uint64_t* const row = _world.MaskRow(e);
  const std::uint64_t before = row[_maskWord] & ~_maskBit;
  for (const FilterLink& link : _enterRest) {
    if (link.Passes(row) && link.Target->MatchesRow(row)) {
      link.Target->Enter(e);
    }
  }
  for (const FilterLink& link : _excludedBy) {
    if (link.Passes(row) && (!link.Rest || link.Target->MatchesRowWith(row, _maskWord, before))) {
      link.Target->LeaveMember(e);
    }
  }
}

void IPool::Del(Entity e) {
  if (!Has(e)) {
    return;
  }
  const auto index = static_cast<std::size_t>(e);
  const int slot = _sparse[index];
  _sparse[index] = -1;
  std::uint64_t after;
  {
    // The row is not touched past this block: the hook below may make entities, which moves it.
    std::uint64_t* const row = _world.MaskRow(e);
    const std::size_t word = _maskWord;
    const std::uint64_t before = row[word];
    after = before & ~_maskBit;
    row[word] = after;
    for (const FilterLink& link : _includedBy) {
      if (link.Passes(row) && (!link.Rest || link.Target->MatchesRowWith(row, word, before))) {
        link.Target->LeaveMember(e);
      }
    }
    for (const FilterLink& link : _excludedBy) {
      if (link.Passes(row) && (!link.Rest || link.Target->MatchesRow(row))) {
        link.Target->Enter(e);
      }
    }
  }

  if (_resetOnLeave) {
    const int gen = _world.GetEntityGen(e);
    ResetSlot(slot);
    _freeSlots[_freeCount++] = slot;
    _world.FreeIfEmpty(e, gen);
  } else {
    // Nothing ran since the row changed: the entity is still the same one.
    _freeSlots[_freeCount++] = slot;
    if (after == 0 && _world.HoldsNothing(e)) {
      _world.FreeEntity(e);
    }
  }
}

void IPool::DelAll(const Filter& holders) {
  assert(holders._include.size() == 1 && holders._include[0] == this && holders._exclude.empty() &&
         "DelAll takes the filter over the pool's type alone");
  if (Count() == 0) {
    return;
  }
  const bool watched =
      _resetHook || std::any_of(_includedBy.begin(), _includedBy.end(),
                                [](const FilterLink& link) { return link.Target->_passes > 0; });
  if (watched) {
    for (const Entity e : holders) {
      Del(e);
    }
    return;
  }
  // Nothing here moves the rows or the sparse table, so their addresses are taken once.
  int* const sparse = _sparse.data();
  std::uint64_t* const masks = _rows;
  const std::size_t stride = _stride;
  const std::size_t word = _maskWord;
  const std::uint64_t keep = ~_maskBit;
  const FilterLink* const excludedBegin = _excludedBy.data();
  const FilterLink* const excludedEnd = excludedBegin + _excludedBy.size();
  const Entity* const members = holders._members.data();
  const int size = holders.Size();
  if (excludedBegin == excludedEnd) {
    // The usual one-frame signal: no filter waits for it to leave.
    std::uint64_t* const words = masks + word;  // this pool's word of entity 0's row
    for (const Entity* at = members; at != members + size; ++at) {
      const Entity e = *at;
      if (e == NullEntity) [[unlikely]] {
        continue;
      }
      const auto index = static_cast<std::size_t>(e);
      sparse[index] = -1;
      std::uint64_t& bits = words[index * stride];
      bits &= keep;
      if (bits == 0 && _world.HoldsNothing(e)) [[unlikely]] {
        _world.FreeEntity(e);
      }
    }
  }
  for (int i = 0; excludedBegin != excludedEnd && i < size; ++i) {
    const Entity e = members[i];
    if (e == NullEntity) {
      continue;
    }
    sparse[static_cast<std::size_t>(e)] = -1;
    std::uint64_t* const row = masks + static_cast<std::size_t>(e) * stride;
    const std::uint64_t after = row[word] & keep;
    row[word] = after;
    for (const FilterLink* link = excludedBegin; link != excludedEnd; ++link) {
      if (link->Passes(row) && (!link->Rest || link->Target->MatchesRow(row))) {
        link->Target->Enter(e);
      }
    }
    if (after == 0 && _world.HoldsNothing(e)) [[unlikely]] {
      _world.FreeEntity(e);
    }
  }
  _freeCount = 0;
  _fresh = 0;
  for (const FilterLink& link : _includedBy) {
    link.Target->LeaveAll();
  }
  if (_resetOnLeave) {
    ResetAllSlots(_slotCount);
  }
}

}  // namespace Engine::Ecs
