// Making, advancing and killing tweens; the lifetime rules of pooled records.
#include "engine/tween/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Playback.h"
#include "engine/tween/SequenceLayout.h"
#include "engine/tween/Shapes.h"

namespace Engine::Tween {

using Detail::Record;
using Detail::RecordKind;

Scheduler::Scheduler() : Scheduler(kDefaultTweens, kDefaultSequences) {}

Scheduler::Scheduler(std::size_t tweens, std::size_t sequences) { SetCapacity(tweens, sequences); }

Scheduler::~Scheduler() = default;

// Each list is sized for every record of both pools, so storing a root or queueing a dead one
// needs no reallocation within that capacity. A pool that later grows in Acquire leaves the lists
// to grow on their own.
void Scheduler::SetCapacity(std::size_t tweens, std::size_t sequences) {
  _tweens.Reserve(tweens);
  _sequences.Reserve(sequences);
  const std::size_t total = _tweens.Capacity() + _sequences.Capacity();
  _roots.reserve(total);
  _dead.reserve(total);
}

Record* Scheduler::Find(RecordId id) const {
  // The slot's sequence bit picks the pool. Both pools return null for a killed record, so callers
  // can treat a non-null result as live.
  return (id.Slot & kSequenceBit) != 0 ? _sequences.Find(id) : _tweens.Find(id);
}

// Acquires a record and lists its id in _roots, which is what Advance and the group kills walk.
// The id carries the generation, so an entry left behind by a dead record no longer resolves.
Record& Scheduler::NewRoot(Detail::RecordPool& pool, RecordKind kind) {
  Record& record = *pool.Acquire();
  record.Kind = kind;
  _roots.push_back(record.Id());
  return record;
}

TweenHandle Scheduler::MakeValue(ValueKind kind, ValueGetter getter, ValueSetter setter, glm::vec4 goal,
                                 float duration) {
  Record& record = NewRoot(_tweens, RecordKind::Value);
  record.Value = kind;
  record.Get = std::move(getter);
  record.Set = std::move(setter);
  record.Goal = goal;
  // A negative duration becomes 0, and so does NaN, because std::max returns its first argument
  // when the comparison is false.
  record.Duration = std::max(0.0f, duration);
  return TweenHandle(this, record.Id());
}

TweenHandle Scheduler::MakeCall(float seconds, Callback fn, bool ignoreTimeScale) {
  Record& record = NewRoot(_tweens, RecordKind::Call);
  // The wait is stored as Duration rather than Delay, and the function as OnComplete. A plain kill
  // therefore drops the call, while a completing kill still runs it.
  record.Duration = std::max(0.0f, seconds);
  record.IgnoreTimeScale = ignoreTimeScale;
  record.OnComplete = std::move(fn);
  return TweenHandle(this, record.Id());
}

void Scheduler::SetPunch(const TweenHandle& handle, glm::vec3 punch, int vibrato, float elasticity) {
  // Dereferenced unchecked: the handle must name a live record, as it does when Punch passes the
  // one Make3 has just returned. SetShake and SetJump rely on the same.
  Record& record = *Find(handle.Id());
  record.Form = Detail::Shape::Punch;
  record.ShapeVector = punch;
  // The swing count is worked out from the duration as it stands now, so Duration must be set
  // before this runs.
  record.ShapeCount = Shapes::Segments(vibrato, static_cast<float>(record.Duration));
  record.ShapeAmount = elasticity;
}

void Scheduler::SetShake(const TweenHandle& handle, glm::vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
  Record& record = *Find(handle.Id());
  record.Form = Detail::Shape::Shake;
  record.ShapeVector = strength;
  record.ShapeCount = Shapes::Segments(vibrato, static_cast<float>(record.Duration));
  record.ShapeAmount = randomness;
  record.FadeOut = fadeOut;
  // One draw per shake, in the order shakes are made. The stored seed is enough to recompute the
  // whole path, so playback takes nothing more from the generator.
  record.Seed = static_cast<std::uint32_t>(_random());
}

void Scheduler::SetJump(const TweenHandle& handle, glm::vec3 end, float power, int jumps) {
  Record& record = *Find(handle.Id());
  record.Form = Detail::Shape::Jump;
  // Replaces the zero goal that Make3 passed in.
  record.Goal = glm::vec4(end, 0.0f);
  record.ShapeAmount = power;
  record.ShapeCount = std::max(1, jumps);
}

SequenceHandle Scheduler::Sequence() {
  Record& record = NewRoot(_sequences, RecordKind::Sequence);
  return SequenceHandle(this, record.Id());
}

// --- sequence building -------------------------------------------------------------------

Record* Scheduler::Buildable(RecordId sequence) {
  Record* record = Find(sequence);
  if (record == nullptr) return nullptr;  // a dead handle is inert, not an error
  // Nesting adds the sequence's length to its parent once, so items added afterward would not be
  // counted there.
  if (record->Touched || record->IsNested()) {
    Log::Warning("Tween: a sequence takes items only before it first plays and before it is nested");
    return nullptr;
  }
  return record;
}

void Scheduler::Place(RecordId sequence, const HandleBase& item, Placement placement, float at) {
  Record* parent = Buildable(sequence);
  if (parent == nullptr) return;
  Record* child = item.Owner() == this ? Find(item.Id()) : nullptr;
  // Parent and child are both top-level here, so the parent cannot sit somewhere below the child.
  // The direct self-check is enough to keep the tree free of cycles.
  if (child == nullptr || child == parent || child->IsNested() || child->Touched) {
    Log::Warning("Tween: a sequence item must be a live tween or sequence of the same scheduler, "
                 "not yet played nor nested");
    return;
  }
  // Must come before PlaceChild, which extends the sequence by the child's full length and so
  // needs a finite one.
  if (child->Loops < 0) {
    Log::Warning("Tween: endless loops inside a sequence play once");
    child->Loops = 1;
  }
  // With one 2-second tween placed at 0, Append starts the next item at 2, Join at 0 beside it,
  // and Insert at the given time, with negative times raised to 0.
  double start = parent->Duration;
  if (placement == Placement::Join) start = parent->LastAt;
  if (placement == Placement::Insert) start = std::max(0.0f, at);
  Detail::PlaceChild(*parent, *child, start);
}

void Scheduler::AddInterval(RecordId sequence, float seconds, bool atStart) {
  Record* parent = Buildable(sequence);
  if (parent == nullptr) return;
  const double length = std::max(0.0f, seconds);
  if (atStart) {
    Detail::AddIntervalAtStart(*parent, length);
  } else {
    Detail::AddIntervalAtEnd(*parent, length);
  }
}

void Scheduler::AddCallback(RecordId sequence, float at, Callback fn) {
  Record* parent = Buildable(sequence);
  if (parent == nullptr) return;
  // Taken straight from the pool, not through NewRoot: the callback is nested from birth and never
  // appears in _roots. It is released along with its sequence.
  Record& call = *_tweens.Acquire();
  call.Kind = RecordKind::Call;
  call.OnComplete = std::move(fn);
  // A negative time means the current end of the sequence. The call keeps its default Duration of
  // 0, so it takes up no time of its own.
  Detail::PlaceChild(*parent, call, at < 0.0f ? parent->Duration : at);
}

// --- advancing ---------------------------------------------------------------------------

void Scheduler::Update(float scaledDelta, float unscaledDelta) {
  Advance(UpdateType::Normal, scaledDelta, unscaledDelta);
}

void Scheduler::FixedUpdate(float scaledDelta, float unscaledDelta) {
  Advance(UpdateType::Fixed, scaledDelta, unscaledDelta);
}

void Scheduler::Advance(UpdateType type, float scaledDelta, float unscaledDelta) {
  // A nested pass would advance roots while the outer one is still stepping them. The same depth
  // count also rejects updates made from OnKill callbacks or from destructors run by Flush.
  if (_depth > 0) {
    Log::Warning("Tween: an update from inside a tween callback is ignored");
    return;
  }
  Scope scope(*this);
  // Only the records that existed when the update began: those made by callbacks wait for
  // the next one. Kills only mark records, so the list stays as it is during the loop.
  const std::size_t count = _roots.size();
  // Walks by index because a callback may add roots and reallocate the vector. A tween nested
  // since it was made can still be listed here, hence the IsNested test.
  for (std::size_t i = 0; i < count; ++i) {
    Record* root = Find(_roots[i]);
    if (root == nullptr || root->IsNested() || root->Update != type) continue;
    if (!LinksAlive(*root)) {
      // The animated object is gone, so the record dies without being stepped and without OnKill.
      Dispose(*root, false);
      continue;
    }
    root->Touched = true;
    root->Elapsed += root->IgnoreTimeScale ? unscaledDelta : scaledDelta;
    Step(*root);
  }
}

// Checks the whole tree: one dead link on any descendant ends the entire sequence.
bool Scheduler::LinksAlive(Record& record) {
  if (record.Link && !record.Link()) return false;
  for (Record* child = record.FirstChild; child != nullptr; child = child->Next) {
    if (!LinksAlive(*child)) return false;
  }
  return true;
}

void Scheduler::Step(Record& root) {
  Detail::Goto(root, root.Elapsed, false);
  // A callback during Goto may already have killed the root, in which case its disposal has been
  // done.
  if (root.Completed && !root.Killed) Dispose(root, true);
}

// May run inside the root's own playback (a callback completing its own tween): the inner
// pass plays to the end and kills the root, and the outer pass stops at the kill mark.
// Endless loops have no last loop: they stop at the end of the loop they are in (the first one
// while still in the delay), which is never their end, so no OnComplete fires.
void Scheduler::CompleteNow(Record& root) {
  root.Touched = true;
  if (std::isinf(Detail::PlayLength(root))) {
    const double played = std::max(root.Elapsed - root.Delay, 0.0);
    // With a delay of 1, a duration of 2 and Elapsed at 6, 5 seconds have played. That is 2.5
    // loops, rounded up to 3, so Elapsed becomes 7.
    const double loops = std::max(std::ceil(played / root.Duration), 1.0);
    root.Elapsed = root.Delay + loops * root.Duration;
  } else {
    root.Elapsed = Detail::FullLength(root);
  }
  Detail::Goto(root, root.Elapsed, false);
}

// --- killing -----------------------------------------------------------------------------

bool Scheduler::Kill(const HandleBase& handle, bool complete) {
  Record* root = handle.Owner() == this ? Find(handle.Id()) : nullptr;
  if (root == nullptr || root->IsNested()) return false;
  Scope scope(*this);
  KillRoot(*root, complete);
  return true;
}

int Scheduler::KillByTarget(const void* target, bool complete) {
  if (target == nullptr) return 0;
  Scope scope(*this);
  int killed = 0;
  // The count is fixed up front, so tweens made by the callbacks fired here survive the kill.
  // Roots that those callbacks kill themselves no longer resolve and are not counted.
  const std::size_t count = _roots.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record* root = Find(_roots[i]);
    if (root == nullptr || root->IsNested() || root->Target != target) continue;
    KillRoot(*root, complete);
    ++killed;
  }
  return killed;
}

int Scheduler::KillAll(bool complete) {
  Scope scope(*this);
  int killed = 0;
  const std::size_t count = _roots.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record* root = Find(_roots[i]);
    if (root == nullptr || root->IsNested()) continue;
    KillRoot(*root, complete);
    ++killed;
  }
  return killed;
}

bool Scheduler::IsTweening(const void* target) const {
  if (target == nullptr) return false;
  return std::any_of(_roots.begin(), _roots.end(), [&](RecordId id) {
    const Record* root = Find(id);
    return root != nullptr && !root->IsNested() && root->Target == target;
  });
}

std::size_t Scheduler::PlayingCount() const {
  return static_cast<std::size_t>(std::count_if(_roots.begin(), _roots.end(), [&](RecordId id) {
    const Record* root = Find(id);
    return root != nullptr && !root->IsNested();
  }));
}

void Scheduler::KillRoot(Record& root, bool complete) {
  if (complete) {
    CompleteNow(root);
    // A callback fired while completing may have killed the root. Otherwise, as with an endless
    // loop, it is still alive and is disposed of below.
    if (root.Killed) return;
  }
  Dispose(root, true);
}

namespace {

// Marks the whole tree before any OnKill runs, so a callback already finds every handle into it
// inert.
void MarkKilled(Record& record) {
  record.Killed = true;
  if (++record.Gen == 0) record.Gen = 1;  // 0 is never a live generation
  for (Record* child = record.FirstChild; child != nullptr; child = child->Next) MarkKilled(*child);
}

void FireKills(Record& record) {
  for (Record* child = record.FirstChild; child != nullptr; child = child->Next) FireKills(*child);
  if (record.OnKill) record.OnKill();
}

}  // namespace

void Scheduler::Dispose(Record& root, bool withCallbacks) {
  if (root.Killed) return;
  Scope scope(*this);
  // Mark, queue, then fire: a callback that kills this root again finds nothing. The scope holds
  // back Flush, so the child links FireKills follows stay intact.
  MarkKilled(root);
  _dead.push_back(&root);
  if (withCallbacks) FireKills(root);
}

void Scheduler::Release(Record& record) {
  for (Record* child = record.FirstChild; child != nullptr;) {
    // Read before the child is released, since the pool resets the record and its links.
    Record* next = child->Next;
    Release(*child);
    child = next;
  }
  ((record.Slot & kSequenceBit) != 0 ? _sequences : _tweens).Release(&record);
}

void Scheduler::Flush() {
  // Freeing runs the destructors of captured state, which may kill or make tweens; the
  // scope keeps those kills queued until this pass is over.
  ++_depth;
  // The size is read again on each pass because a destructor may queue more dead roots, which are
  // then freed in this same loop.
  for (std::size_t i = 0; i < _dead.size(); ++i) Release(*_dead[i]);
  _dead.clear();
  --_depth;
  // Drops dead roots and those nested since they were made, which their sequence now releases.
  std::erase_if(_roots, [&](RecordId id) {
    const Record* record = Find(id);
    return record == nullptr || record->IsNested();
  });
}

Scheduler& Default() {
  static Scheduler scheduler;
  return scheduler;
}

}  // namespace Engine::Tween
