// Handle operations: each resolves its record through the scheduler and does nothing when
// the record is gone.
#include "engine/tween/Handles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Playback.h"
#include "engine/tween/Scheduler.h"

namespace Engine::Tween {

using Detail::Record;

namespace {

// Timing of a nested record belongs to its sequence's layout, which was fixed when the
// record was placed.
bool TimingLocked(const Record& record) {
  // A record outside a sequence passes silently; a nested one warns, and the true result tells the
  // setter to leave it untouched.
  if (!record.IsNested()) return false;
  Log::Warning("Tween: the timing of a tween inside a sequence cannot change");
  return true;
}

}  // namespace

// The owner test covers default-made handles; Find returning null covers records that are gone.
bool HandleBase::IsActive() const { return _owner != nullptr && _owner->Find(_id) != nullptr; }

bool HandleBase::Kill(bool complete) const { return _owner != nullptr && _owner->Kill(*this, complete); }

float HandleBase::Duration(bool includeLoops) const {
  const Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr;
  if (record == nullptr) return 0.0f;
  if (!includeLoops) return static_cast<float>(record->Duration);
  // PlayLength multiplies by the loop count: a duration of 2 with 3 loops gives 6. A zero duration
  // gives 0 even with endless loops.
  const double length = Detail::PlayLength(*record);
  return std::isinf(length) ? std::numeric_limits<float>::infinity() : static_cast<float>(length);
}

const void* HandleBase::Target() const {
  const Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr;
  return record != nullptr ? record->Target : nullptr;
}

void HandleBase::SetDelayImpl(float seconds) const {
  Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr;
  if (record == nullptr || TimingLocked(*record)) return;
  // A negative delay counts as none, which keeps the record's start from falling before its own
  // clock's zero.
  record->Delay = std::max(0.0f, seconds);
}

void HandleBase::SetLoopsImpl(int loops, LoopType type) const {
  Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr;
  if (record == nullptr || TimingLocked(*record)) return;
  // Stored as either -1 or at least 1: -5 becomes -1 and 0 becomes 1. PlayLength treats a negative
  // count as endless.
  record->Loops = loops < 0 ? -1 : std::max(1, loops);
  record->Loop = type;
}

// Unlike delay and loops, these settings are accepted on a nested record too, since they do not
// alter the length its sequence laid out.
void HandleBase::SetUpdateImpl(UpdateType type, bool ignoreTimeScale) const {
  Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr;
  if (record == nullptr) return;
  record->Update = type;
  record->IgnoreTimeScale = ignoreTimeScale;
}

void HandleBase::SetTargetImpl(const void* target) const {
  if (Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr) record->Target = target;
}

void HandleBase::SetLinkImpl(LinkCheck alive) const {
  if (Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr) record->Link = std::move(alive);
}

// There is one slot per event, so a new callback replaces the previous one. A callback may replace
// itself while running: Fire has moved it out of the slot by then, and puts it back only if the
// slot is still empty.
void HandleBase::SetCallbackImpl(Event event, Callback callback) const {
  Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr;
  if (record == nullptr) return;
  switch (event) {
    case Event::Start: record->OnStart = std::move(callback); break;
    case Event::Update: record->OnUpdate = std::move(callback); break;
    case Event::Complete: record->OnComplete = std::move(callback); break;
    case Event::Kill: record->OnKill = std::move(callback); break;
  }
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  // Playback reads the curve at each write, so changing it in mid-play makes the value jump to the
  // new curve at the same progress.
  if (Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr) record->Curve = ease;
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  // ReadStart uses this flag once, when the tween begins, to work out End. For a jump starting at
  // 3 with a goal of 2, End is 5 when relative and 2 otherwise.
  if (Record* record = _owner != nullptr ? _owner->Find(_id) : nullptr) record->Relative = relative;
  return *this;
}

SequenceHandle& SequenceHandle::Append(const HandleBase& item) {
  // Only Insert supplies a time of its own; Append and Join pass 0 and leave the position to the
  // placement kind.
  if (_owner != nullptr) _owner->Place(_id, item, Scheduler::Placement::Append, 0.0f);
  return *this;
}

SequenceHandle& SequenceHandle::Join(const HandleBase& item) {
  if (_owner != nullptr) _owner->Place(_id, item, Scheduler::Placement::Join, 0.0f);
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const HandleBase& item) {
  if (_owner != nullptr) _owner->Place(_id, item, Scheduler::Placement::Insert, at);
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  // The last argument picks the side: false adds the interval at the end, true at the front.
  if (_owner != nullptr) _owner->AddInterval(_id, seconds, false);
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (_owner != nullptr) _owner->AddInterval(_id, seconds, true);
  return *this;
}

void SequenceHandle::AddCallback(float at, Callback fn) {
  // AppendCallback arrives here with -1, the mark for the end. InsertCallback shares this path, so
  // a negative time given there means the end as well.
  if (_owner != nullptr) _owner->AddCallback(_id, at, std::move(fn));
}

}  // namespace Engine::Tween
