// Keeps the frames of started routines and resumes them when their waits are over. A frame is
// freed when its routine finishes, is stopped, or its owner goes; a routine stopped while it
// runs is freed as soon as it next suspends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; the handle is stale at once if it finished.
  RoutineHandle Start(ObjectId owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopOwner(ObjectId owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  void ResumeDue();         // the routine phase: next-frame and timed waits
  void ResumeEndOfFrame();  // after rendering
  void Clear();

 private:
  struct Entry {
    std::uint64_t Id;
    ObjectId Owner;
    Routine::Handle Frame;
    bool Running = false;
    bool Stopped = false;
  };
  void Resume(std::size_t index);
  void Free(Entry& entry);
  void CompactIfIdle();

  std::vector<Entry> _entries;
  std::uint64_t _nextId = 1;
  int _busy = 0;  // passes and resumes in progress: entries may be marked, not erased
};

}  // namespace Engine
