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

bool* Filter::SetActivitySink(bool* sink) {
  // What happened since the last change belongs to the sink that was set meanwhile.
  if (_activitySink != nullptr && _activity) {
    *_activitySink = true;
  }
  _activity = false;
  bool* previous = _activitySink;
  _activitySink = sink;
  return previous;
}

// Room is taken at once: a filter whose first member comes in the middle of play must not
// allocate then.
Filter::Filter(World& world, std::vector<IPool*> include, std::vector<IPool*> exclude)
    : _world(world),
      _include(std::move(include)),
      _exclude(std::move(exclude)),
      _members(kMembersRoom, NullEntity),
      _positions(world.GetIndexRoom(), -1) {
  SetSize(0);
  UpdateQuickLimit();
  std::vector<MaskWord> words;
  const auto wordOf = [&words](const IPool* pool) -> MaskWord& {
    const auto at = std::find_if(words.begin(), words.end(),
                                 [pool](const MaskWord& w) { return w.Index == pool->_maskWord; });
    return at != words.end() ? *at : words.emplace_back(MaskWord{pool->_maskWord, 0, 0});
  };
  for (const IPool* pool : _include) {
    wordOf(pool).Include |= pool->_maskBit;
  }
  for (const IPool* pool : _exclude) {
    wordOf(pool).Exclude |= pool->_maskBit;
  }
  std::sort(words.begin(), words.end(),
            [](const MaskWord& a, const MaskWord& b) { return a.Index < b.Index; });
  if (words.size() <= kInlineWords) {
    std::copy(words.begin(), words.end(), _inlineWords);
    _wordsEnd = _inlineWords + words.size();
  } else {
    _moreWords = std::move(words);
    _words = _moreWords.data();
    _wordsEnd = _words + _moreWords.size();
  }
}

Filter::~Filter() { assert(_passes == 0 && "a filter was destroyed during a pass over it"); }

std::span<const Entity> Filter::GetRawEntities() const {
  NoteActivity();
  if (_passes == 0 && _holes > 0) {
    Compact();
  }
  return {_members.data(), static_cast<std::size_t>(Size())};
}

Entity Filter::At(int index) const {
  assert(index >= 0 && index < GetEntitiesCount() && "filter index out of range");
  NoteActivity();
  if (_holes > 0) {
    if (_passes > 0) {
      // Holes must stay while a pass runs: count live members instead.
      for (int i = 0, size = Size(); i < size; ++i) {
        const Entity e = _members[static_cast<std::size_t>(i)];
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
  if (_passes == 0 && _holes > 0 && _holes * 2 >= Size()) {
    Compact();
  }
  const int size = Size();
  if (static_cast<std::size_t>(size) == _members.size()) {
    std::vector<Entity> room(std::max(_members.size() * 2, kMembersRoom), NullEntity);
    std::copy(_members.begin(), _members.end(), room.begin());
    _members.swap(room);
    if (_passes > 0) {
      _retired.push_back(std::move(room));
    }
  }
  _members[static_cast<std::size_t>(size)] = e;
  SetSize(size + 1);
  UpdateQuickLimit();
}

void Filter::PlaceRest() const {
  const int size = Size();
  for (int i = _placed; i < size; ++i) {
    const Entity e = _members[static_cast<std::size_t>(i)];
    if (e != NullEntity) {
      _positions[static_cast<std::size_t>(e)] = i;
    }
  }
  _placed = size;
}

void Filter::MarkRetiredHole(int position) {
  for (std::vector<Entity>& list : _retired) {
    if (static_cast<std::size_t>(position) < list.size()) {
      list[static_cast<std::size_t>(position)] = NullEntity;
    }
  }
}

void Filter::CoverIndexes(std::size_t count) {
  if (_positions.size() < count) {
    _positions.resize(count, -1);
  }
}

void Filter::LeaveAll() {
  assert(_passes == 0);
  if (Size() > 0) {
    NoteChange();
  }
  SetSize(0);
  _placed = 0;
  _holes = 0;
  UpdateQuickLimit();
}

void Filter::Compact() const {
  assert(_passes == 0);
  const int size = Size();
  if (_holes == size) {
    SetSize(0);  // the usual case after a one-frame removal
    _placed = 0;
    _holes = 0;
    UpdateQuickLimit();
    return;
  }
  int kept = 0;
  for (int i = 0; i < size; ++i) {
    const Entity e = _members[static_cast<std::size_t>(i)];
    if (e != NullEntity) {
      _positions[static_cast<std::size_t>(e)] = kept;
      _members[static_cast<std::size_t>(kept++)] = e;
    }
  }
  SetSize(kept);
  _placed = kept;
  _holes = 0;
  UpdateQuickLimit();
}

}  // namespace Engine::Ecs
