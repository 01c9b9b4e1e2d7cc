// Resuming and freeing routine frames. Entries are only marked while a pass or a resume is in
// progress (a routine may start or stop routines, or destroy its own owner) and erased once
// the scheduler is idle again.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {
namespace {

// Timed waits end at the first frame whose clock reaches the end within rounding.
constexpr double WaitTolerance = 1e-6;

struct BusyScope {
  explicit BusyScope(int& counter) : Counter(counter) { ++Counter; }
  ~BusyScope() { --Counter; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  int& Counter;
};

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
  if (!routine.IsValid()) return {};
  const std::uint64_t id = _nextId++;
  _entries.push_back(Entry{id, owner, routine.Release()});
  Resume(_entries.size() - 1);
  CompactIfIdle();
  return RoutineHandle{id};
}

void RoutineScheduler::Resume(std::size_t index) {
  Routine::Handle frame = _entries[index].Frame;
  if (!frame || _entries[index].Running) return;
  _entries[index].Running = true;
  try {
    BusyScope busy(_busy);
    frame.resume();
  } catch (...) {
    _entries[index].Running = false;
    Free(_entries[index]);
    throw;
  }
  // The vector may have grown while the routine ran: index again.
  Entry& entry = _entries[index];
  entry.Running = false;
  if (entry.Frame && (frame.done() || entry.Stopped)) Free(entry);
}

void RoutineScheduler::Free(Entry& entry) {
  if (entry.Frame) entry.Frame.destroy();
  entry.Frame = {};
  entry.Stopped = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle.IsSet()) return;
  for (Entry& entry : _entries) {
    if (entry.Id != handle.Id || !entry.Frame) continue;
    if (entry.Running) {
      entry.Stopped = true;  // freed when it next suspends
    } else {
      Free(entry);
    }
  }
  CompactIfIdle();
}

void RoutineScheduler::StopOwner(ObjectId owner) {
  bool any = false;
  for (Entry& entry : _entries) {
    if (!(entry.Owner == owner) || !entry.Frame) continue;
    any = true;
    if (entry.Running) {
      entry.Stopped = true;
    } else {
      Free(entry);
    }
  }
  if (any) CompactIfIdle();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.IsSet() && std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
           return e.Id == handle.Id && e.Frame && !e.Stopped;
         });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(
      _entries.begin(), _entries.end(), [](const Entry& e) { return e.Frame && !e.Stopped; }));
}

void RoutineScheduler::ResumeDue() {
  {
    BusyScope busy(_busy);
    const int frame = Time::FrameCount();
    const double now = Time::Detail::Now() + WaitTolerance;
    const double realNow = Time::Detail::RealNow() + WaitTolerance;
    // Routines started during this pass already ran to their first wait: not visited.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& entry = _entries[i];
      if (!entry.Frame || entry.Stopped || entry.Running) continue;
      const auto& promise = entry.Frame.promise();
      if (promise.Frame >= frame) continue;  // began waiting this frame: never resumed in it
      bool due = false;
      switch (promise.Wait) {
        case RoutineWait::NextFrame: due = true; break;
        case RoutineWait::Seconds: due = now >= promise.Until; break;
        case RoutineWait::SecondsRealtime: due = realNow >= promise.Until; break;
        case RoutineWait::EndOfFrame:
        case RoutineWait::None: break;
      }
      if (due) Resume(i);
    }
  }
  CompactIfIdle();
}

void RoutineScheduler::ResumeEndOfFrame() {
  {
    BusyScope busy(_busy);
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& entry = _entries[i];
      if (!entry.Frame || entry.Stopped || entry.Running) continue;
      if (entry.Frame.promise().Wait == RoutineWait::EndOfFrame) Resume(i);
    }
  }
  CompactIfIdle();
}

void RoutineScheduler::Clear() {
  for (Entry& entry : _entries) {
    if (!entry.Running) Free(entry);
  }
  CompactIfIdle();
}

void RoutineScheduler::CompactIfIdle() {
  if (_busy != 0) return;
  std::erase_if(_entries, [](const Entry& e) { return !e.Frame; });
}

}  // namespace Engine
