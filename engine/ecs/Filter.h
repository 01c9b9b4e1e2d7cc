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
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/PoolBase.h"

namespace Engine::Ecs {

class Filter {
 public:
  struct Sentinel {};

  // Holds the filter open (no compaction) for as long as it, or a copy of it, exists. Inline, so
  // that a pass keeps its place in registers. It walks the member list it began on: one that
  // grows during the pass moves to new room, and the old list is kept, holes and all, until the
  // last pass ends.
  class Iterator {
   public:
    using value_type = Entity;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;

    Iterator(const Iterator& other) : _filter(other._filter), _at(other._at), _end(other._end) {
      ++_filter->_passes;
    }
    Iterator& operator=(const Iterator& other) {
      ++other._filter->_passes;
      Close();
      _filter = other._filter;
      _at = other._at;
      _end = other._end;
      return *this;
    }
    ~Iterator() { Close(); }

    Entity operator*() const { return *_at; }
    Iterator& operator++() {
      ++_at;
      SkipHoles();
      return *this;
    }
    bool operator==(Sentinel) const { return _at >= _end; }

   private:
    friend class Filter;
    explicit Iterator(const Filter* filter)
        : _filter(filter), _at(filter->_members.data()), _end(filter->_tail) {
      ++_filter->_passes;
      SkipHoles();
    }
    void SkipHoles() {
      while (_at < _end && *_at == NullEntity) {
        ++_at;
      }
    }
    void Close() {
      if (--_filter->_passes == 0 && !_filter->_retired.empty()) [[unlikely]] {
        _filter->_retired.clear();
      }
    }

    const Filter* _filter;
    const Entity* _at;
    const Entity* _end;  // members that enter during the pass lie beyond it
  };

  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;
  ~Filter();

  int GetEntitiesCount() const { return Size() - _holes; }
  Iterator begin() const {
    NoteActivity();
    if (_passes == 0 && _holes > 0) {
      Compact();
    }
    return Iterator(this);
  }
  Sentinel end() const { return {}; }

  // The members in entry order. While a pass over this filter is running, members that left
  // during it still take their place here as NullEntity; outside a pass there are no holes.
  std::span<const Entity> GetRawEntities() const;
  // The index-th live member in entry order (0 <= index < GetEntitiesCount()).
  Entity At(int index) const;
  Entity operator[](int index) const { return At(index); }

  World& GetWorld() const { return _world; }

  // While a sink is set, a pass, raw view or indexed read of a filter that has members counts as
  // activity, and so does an entity entering or leaving a filter: how a group learns that a system
  // found something to act on or changed what others act on. The hot paths only raise one shared
  // flag; the sink is set to true when it is replaced, by the next call, if the flag went up
  // meanwhile. Returns the previous sink.
  static bool* SetActivitySink(bool* sink);

 private:
  friend class World;
  friend class IPool;

  // One word of the entity mask rows: the bits that must be set and those that must be clear.
  struct MaskWord {
    std::size_t Index = 0;
    std::uint64_t Include = 0;
    std::uint64_t Exclude = 0;
  };
  static constexpr std::size_t kInlineWords = 2;

  Filter(World& world, std::vector<IPool*> include, std::vector<IPool*> exclude);

  bool MatchesRow(const std::uint64_t* row) const {
    for (const MaskWord* w = _words; w != _wordsEnd; ++w) {
      const std::uint64_t bits = row[w->Index];
      if ((bits & w->Include) != w->Include || (bits & w->Exclude) != 0) {
        return false;
      }
    }
    return true;
  }
  // As MatchesRow, reading the row's word `index` as `value`: whether the entity matched before
  // a pool changed that word.
  bool MatchesRowWith(const std::uint64_t* row, std::size_t index, std::uint64_t value) const {
    for (const MaskWord* w = _words; w != _wordsEnd; ++w) {
      const std::uint64_t bits = w->Index == index ? value : row[w->Index];
      if ((bits & w->Include) != w->Include || (bits & w->Exclude) != 0) {
        return false;
      }
    }
    return true;
  }
  std::span<const MaskWord> Words() const {
    return {_words, static_cast<std::size_t>(_wordsEnd - _words)};
  }
  // A position is trusted only where the member list agrees, so leaving never needs to clear it.
  bool Contains(Entity e) const {
    if (e < 0 || static_cast<std::size_t>(e) >= _positions.size()) {
      return false;
    }
    Place();
    const auto position = static_cast<unsigned>(_positions[static_cast<std::size_t>(e)]);
    return position < static_cast<unsigned>(Size()) && _members[position] == e;
  }
  // Inline, because every add and removal of a component runs them.
  void Enter(Entity e);
  void Leave(Entity e);  // no-op for an entity that is not a member
  void LeaveMember(Entity e);  // e is a member
  // Every member leaves at once (a pool of an included type was emptied); no pass may be open.
  void LeaveAll();
  void Compact() const;
  // Enter's rare path: squeezes holes out, or makes room.
  void EnterGrowing(Entity e);
  // Entering writes no position: most members of a filter over a one-frame signal leave all at
  // once, which needs none. Positions are written here, for every member that lacks one, when a
  // single member is looked up.
  void Place() const {
    if (_placed < Size()) [[unlikely]] {
      PlaceRest();
    }
  }
  void PlaceRest() const;
  void MarkRetiredHole(int position);
  // Room in the position table for every entity index below `count`.
  void CoverIndexes(std::size_t count);
  // Members in the list, holes included.
  int Size() const { return static_cast<int>(_tail - _members.data()); }
  void SetSize(int size) const { _tail = _members.data() + size; }
  // Enter may take the quick path while _tail is below _quickEnd: no holes and room to spare.
  void UpdateQuickLimit() const {
    _quickEnd = _members.data() + (_holes == 0 ? _members.size() : 0);
  }
  void NoteActivity() const {
    if (GetEntitiesCount() > 0) NoteChange();
  }

  // Raised by every entry, exit and read of a filter with members while a sink listens; the sink
  // collects it. Nobody listens in play, and a store per entry costs a loop of adds more than
  // asking first.
  static void NoteChange() {
    if (_activitySink != nullptr) [[unlikely]] {
      _activity = true;
    }
  }
  inline static bool _activity = false;
  inline static bool* _activitySink = nullptr;

  World& _world;
  std::vector<IPool*> _include;
  std::vector<IPool*> _exclude;
  // The match test, by ascending word; kept in the filter itself when it is short, as it mostly is.
  MaskWord _inlineWords[kInlineWords];
  std::vector<MaskWord> _moreWords;
  const MaskWord* _words = _inlineWords;
  const MaskWord* _wordsEnd = _inlineWords;
  // Compaction is invisible from outside (same members, same order), hence const and mutable.
  // _members is kept at its full size as room; the member list runs from its start to _tail.
  mutable std::vector<Entity> _members;  // entry order; NullEntity marks a hole
  // Member lists that the list outgrew during a pass, kept for the passes that walk them; a
  // member that leaves is marked as a hole in them too.
  mutable std::vector<std::vector<Entity>> _retired;
  // entity -> index in _members; stale (or -1) for an entity that is not a member, and not yet
  // written for the members from _placed on. Covers every entity index of the world, so entering
  // never checks it.
  mutable std::vector<int> _positions;
  mutable int _placed = 0;
  // Pointers rather than counts, so that the stores of entities into the lists cannot be taken
  // for writes to them: the adds of a loop then keep fewer values in flight through memory.
  mutable Entity* _tail = nullptr;
  mutable Entity* _quickEnd = nullptr;
  mutable int _holes = 0;
  mutable int _passes = 0;  // live iterators
};

inline void Filter::Enter(Entity e) {
  assert(!Contains(e));
  assert(static_cast<std::size_t>(e) < _positions.size());
  NoteChange();
  Entity* const tail = _tail;
  if (tail >= _quickEnd) [[unlikely]] {
    EnterGrowing(e);
    return;
  }
  *tail = e;
  _tail = tail + 1;
}

inline void Filter::Leave(Entity e) {
  if (Contains(e)) {
    LeaveMember(e);
  }
}

inline void Filter::LeaveMember(Entity e) {
  Place();
  assert(Contains(e));
  NoteChange();
  const int position = _positions[static_cast<std::size_t>(e)];
  if (_passes == 0 && position + 1 == Size()) {
    SetSize(position);
    _placed = position;
    return;
  }
  _members[static_cast<std::size_t>(position)] = NullEntity;
  if (!_retired.empty()) [[unlikely]] {
    MarkRetiredHole(position);
  }
  ++_holes;
  _quickEnd = _members.data();
}

}  // namespace Engine::Ecs
