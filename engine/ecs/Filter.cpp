// Filter membership, passes and compaction.
#include "engine/ecs/Filter.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/ecs/PoolBase.h"
#include "engine/ecs/World.h"

namespace Engine::Ecs {

namespace {

// The first room a filter's member list takes: enough for most filters to never grow twice.
constexpr std::size_t kMembersRoom = 256;

}  // namespace

Filter::Iterator::Iterator(const Filter* filter)
    : _filter(filter), _end(static_cast<int>(filter->_members.size())) {
  ++_filter->_passes;
  SkipHoles();
}

Filter::Iterator::Iterator(const Iterator& other)
    : _filter(other._filter), _index(other._index), _end(other._end) {
  ++_filter->_passes;
}

Filter::Iterator& Filter::Iterator::operator=(const Iterator& other) {
  if (this != &other) {
    ++other._filter->_passes;
    --_filter->_passes;
    _filter = other._filter;
    _index = other._index;
    _end = other._end;
  }
  return *this;
}

Filter::Iterator::~Iterator() { --_filter->_passes; }

// Room is taken at once: a filter whose first member comes in the middle of play must not
// allocate then.
Filter::Filter(World& world, std::vector<IPool*> include, std::vector<IPool*> exclude)
    : _world(world),
      _include(std::move(include)),
      _exclude(std::move(exclude)),
      _positions(std::max(world.GetIndexCount() * 2, std::size_t{64}), -1) {
  _members.reserve(kMembersRoom);
}

Filter::~Filter() { assert(_passes == 0 && "a filter was destroyed during a pass over it"); }

Filter::Iterator Filter::begin() const {
  NoteActivity();
  if (_passes == 0 && _holes > 0) {
    Compact();
  }
  return Iterator(this);
}

std::span<const Entity> Filter::GetRawEntities() const {
  NoteActivity();
  if (_passes == 0 && _holes > 0) {
    Compact();
  }
  return _members;
}

Entity Filter::At(int index) const {
  assert(index >= 0 && index < GetEntitiesCount() && "filter index out of range");
  NoteActivity();
  if (_holes > 0) {
    if (_passes > 0) {
      // Holes must stay while a pass runs: count live members instead.
      for (const Entity e : _members) {
        if (e != NullEntity && index-- == 0) {
          return e;
        }
      }
      return NullEntity;
    }
    Compact();
  }
  return _members[static_cast<std::size_t>(index)];
}

void Filter::EnterGrowing(Entity e) {
  // Bounds the holes left by churn in a filter that nobody iterates.
  if (_passes == 0 && _holes > 0 && static_cast<std::size_t>(_holes) * 2 >= _members.size()) {
    Compact();
  }
  const auto index = static_cast<std::size_t>(e);
  if (index >= _positions.size()) {
    _positions.resize(
        std::max({index + 1, _positions.size() * 2, _world.GetIndexCount() * 2, std::size_t{64}}), -1);
  }
  if (_members.size() == _members.capacity()) {
    _members.reserve(std::max(_members.capacity() * 2, kMembersRoom));
  }
  _positions[index] = static_cast<int>(_members.size());
  _members.push_back(e);
}

void Filter::LeaveAll() {
  assert(_passes == 0);
  if (_activitySink != nullptr && !_members.empty()) *_activitySink = true;
  _members.clear();
  _holes = 0;
}

void Filter::Compact() const {
  assert(_passes == 0);
  if (static_cast<std::size_t>(_holes) == _members.size()) {
    _members.clear();  // the usual case after a one-frame removal
    _holes = 0;
    return;
  }
  std::size_t kept = 0;
  for (const Entity e : _members) {
    if (e != NullEntity) {
      _positions[static_cast<std::size_t>(e)] = static_cast<int>(kept);
      _members[kept++] = e;
    }
  }
  _members.resize(kept);
  _holes = 0;
}

}  // namespace Engine::Ecs
