// Delayed calls kept sorted by due time. A call is taken out of the list before it runs, so a
// callback may schedule or cancel freely.
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr double DueTolerance = 1e-6;  // due at the first frame that reaches it within rounding

}  // namespace

void DelayedCalls::Schedule(ObjectId owner, std::string name, float seconds, std::function<void()> fn) {
  const double due = Time::Detail::Now() + static_cast<double>(std::max(seconds, 0.0f));
  auto at = std::upper_bound(_calls.begin(), _calls.end(), due,
                             [](double d, const Call& call) { return d < call.Due; });
  _calls.insert(at, Call{owner, std::move(name), due, _nextSeq++, Time::FrameCount(), std::move(fn)});
}

void DelayedCalls::Cancel(ObjectId owner, std::string_view name) {
  std::erase_if(_calls, [&](const Call& c) { return c.Owner == owner && c.Name == name; });
}

void DelayedCalls::CancelOwner(ObjectId owner) {
  std::erase_if(_calls, [&](const Call& c) { return c.Owner == owner; });
}

bool DelayedCalls::IsPending(ObjectId owner, std::string_view name) const {
  return std::any_of(_calls.begin(), _calls.end(),
                     [&](const Call& c) { return c.Owner == owner && c.Name == name; });
}

bool DelayedCalls::IsPending(ObjectId owner) const {
  return std::any_of(_calls.begin(), _calls.end(), [&](const Call& c) { return c.Owner == owner; });
}

void DelayedCalls::RunDue() {
  const double now = Time::Detail::Now() + DueTolerance;
  const int frame = Time::FrameCount();
  for (;;) {
    // The list is sorted by due time: the first call past `now` ends the search.
    auto next = std::find_if(_calls.begin(), _calls.end(),
                             [&](const Call& c) { return c.Due > now || c.Frame < frame; });
    if (next == _calls.end() || next->Due > now) return;
    std::function<void()> fn = std::move(next->Fn);
    _calls.erase(next);
    if (fn) fn();
  }
}

}  // namespace Engine
