// The review flow stand-in.
#include "engine/services/Review.h"

#include <nlohmann/json.hpp>

namespace Engine::Services {

void Review::RequestReviewFlow(std::function<void(bool, ReviewTicket)> onDone) {
  // The outcome is settled at request time, so a later SetRequestsFail leaves queued answers
  // unchanged.
  const bool ok = !_requestsFail;
  // Only a success uses up a number: the first gets 1, while a failure carries 0.
  const ReviewTicket ticket{ok ? _nextTicket++ : 0};
  _log.Write(nlohmann::json{{"api", "review_request"}, {"ok", ok}});
  _pending.push_back([onDone = std::move(onDone), ok, ticket] {
    if (onDone) onDone(ok, ticket);
  });
}

void Review::LaunchReviewFlow(ReviewTicket ticket, std::function<void()> onDone) {
  _log.Write(nlohmann::json{{"api", "review_launch"}, {"ticket", ticket.Id}});
  _pending.push_back([onDone = std::move(onDone)] {
    if (onDone) onDone();
  });
}

void Review::Update() {
  // Requests made by a running answer land in the emptied _pending and wait for the next Update.
  _delivering.swap(_pending);
  for (auto& answer : _delivering) answer();
  _delivering.clear();
}

}  // namespace Engine::Services
