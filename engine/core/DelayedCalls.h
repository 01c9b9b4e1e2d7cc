// Calls scheduled by name on a behaviour after a delay of scaled time. Due calls run in order
// of due time (ties in the order they were scheduled), never in the frame they were scheduled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class DelayedCalls {
 public:
  void Schedule(ObjectId owner, std::string name, float seconds, std::function<void()> fn);
  void Cancel(ObjectId owner, std::string_view name);
  void CancelOwner(ObjectId owner);
  bool IsPending(ObjectId owner, std::string_view name) const;
  bool IsPending(ObjectId owner) const;
  std::size_t Count() const { return _calls.size(); }

  void RunDue();
  void Clear() { _calls.clear(); }

 private:
  struct Call {
    ObjectId Owner;
    std::string Name;
    double Due;
    std::uint64_t Seq;
    int Frame;
    std::function<void()> Fn;
  };
  std::vector<Call> _calls;  // sorted by (Due, Seq)
  std::uint64_t _nextSeq = 1;
};

}  // namespace Engine
