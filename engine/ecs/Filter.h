// A filter is the live set of entities that hold every included component and none of the
// excluded ones. The world owns it and hands the same one to everyone who asks for the same
// sets, so it is built once and kept up to date by the pools on every add and removal.
//
// Members keep the order in which they entered. One that leaves becomes a hole rather than being
// swapped out, so the order survives; holes are squeezed out later, when no pass over the filter
// is running. A pass visits only the members present when it began and skips those that left
// meanwhile, so systems may add, remove and destroy freely while iterating, even inside another
// pass over the same filter.
#pragma once

#include <cassert>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/PoolBase.h"

namespace Engine::Ecs {

class Filter {
 public:
  struct Sentinel {};

  // Holds the filter open (no compaction) for as long as it, or a copy of it, exists.
  class Iterator {
   public:
    using value_type = Entity;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;

    Iterator(const Iterator& other);
    Iterator& operator=(const Iterator& other);
    ~Iterator();

    Entity operator*() const { return _filter->_members[static_cast<std::size_t>(_index)]; }
    Iterator& operator++() {
      ++_index;
      SkipHoles();
      return *this;
    }
    bool operator==(Sentinel) const { return _index >= _end; }

   private:
    friend class Filter;
    explicit Iterator(const Filter* filter);
    void SkipHoles() {
      while (_index < _end && _filter->_members[static_cast<std::size_t>(_index)] == NullEntity) {
        ++_index;
      }
    }

    const Filter* _filter;
    int _index = 0;
    int _end = 0;  // members that enter during the pass lie beyond it
  };

  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;
  ~Filter();

  int GetEntitiesCount() const { return static_cast<int>(_members.size()) - _holes; }
  Iterator begin() const;
  Sentinel end() const { return {}; }

  // The members in entry order. While a pass over this filter is running, members that left
  // during it still take their place here as NullEntity; outside a pass there are no holes.
  std::span<const Entity> GetRawEntities() const;
  // The index-th live member in entry order (0 <= index < GetEntitiesCount()).
  Entity At(int index) const;
  Entity operator[](int index) const { return At(index); }

  World& GetWorld() const { return _world; }

  // While a sink is set, a pass, raw view or indexed read of a filter that has members sets it to
  // true, and so does an entity entering or leaving a filter: how a group learns that a system
  // found something to act on or changed what others act on. Returns the previous sink.
  static bool* SetActivitySink(bool* sink) {
    bool* previous = _activitySink;
    _activitySink = sink;
    return previous;
  }

 private:
  friend class World;
  friend class IPool;

  Filter(World& world, std::vector<IPool*> include, std::vector<IPool*> exclude);

  bool Matches(Entity e) const { return MatchesBesides(e, nullptr); }
  // As Matches, taking for granted that `known` is settled (its pool just changed for e).
  // Inline, with Enter and Leave, because every add and removal of a component runs them.
  bool MatchesBesides(Entity e, const IPool* known) const {
    for (const IPool* pool : _include) {
      if (pool != known && !pool->Has(e)) {
        return false;
      }
    }
    for (const IPool* pool : _exclude) {
      if (pool != known && pool->Has(e)) {
        return false;
      }
    }
    return true;
  }
  // A position is trusted only where the member list agrees, so leaving never needs to clear it.
  bool Contains(Entity e) const {
    if (e < 0 || static_cast<std::size_t>(e) >= _positions.size()) {
      return false;
    }
    const auto position = static_cast<std::size_t>(static_cast<unsigned>(_positions[e]));
    return position < _members.size() && _members[position] == e;
  }
  void Enter(Entity e);
  void Leave(Entity e);  // no-op for an entity that is not a member
  // Every member leaves at once (a pool of an included type was emptied); no pass may be open.
  void LeaveAll();
  void Compact() const;
  // Enter's rare path: squeezes holes out, or makes room.
  void EnterGrowing(Entity e);
  void NoteActivity() const {
    if (_activitySink != nullptr && GetEntitiesCount() > 0) *_activitySink = true;
  }

  inline static bool* _activitySink = nullptr;

  World& _world;
  std::vector<IPool*> _include;
  std::vector<IPool*> _exclude;
  // Compaction is invisible from outside (same members, same order), hence const and mutable.
  mutable std::vector<Entity> _members;  // entry order; NullEntity marks a hole
  // entity -> index in _members; stale (or -1) for an entity that is not a member
  mutable std::vector<int> _positions;
  mutable int _holes = 0;
  mutable int _passes = 0;  // live iterators
};

inline void Filter::Enter(Entity e) {
  assert(!Contains(e));
  if (_activitySink != nullptr) *_activitySink = true;
  const auto index = static_cast<std::size_t>(e);
  if (_holes > 0 || index >= _positions.size() || _members.size() == _members.capacity()) {
    EnterGrowing(e);
    return;
  }
  _positions[index] = static_cast<int>(_members.size());
  _members.push_back(e);
}

inline void Filter::Leave(Entity e) {
  if (!Contains(e)) {
    return;
  }
  if (_activitySink != nullptr) *_activitySink = true;
  const auto position = static_cast<std::size_t>(_positions[static_cast<std::size_t>(e)]);
  if (_passes == 0 && position + 1 == _members.size()) {
    _members.pop_back();
    return;
  }
  _members[position] = NullEntity;
  ++_holes;
}

}  // namespace Engine::Ecs
