// The stand-in for the app store's in-app review flow: a request for a review ticket, then the
// launch of the review with it. Nothing is shown; each call is logged to the CallLog
// ({"api":"review_request"}, {"api":"review_launch"}) and answered from Update, a frame later,
// as a store answers asynchronously. Whether requests fail is a setting, for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/services/CallLog.h"

namespace Engine::Services {

// What a successful request hands back, to be given to the launch.
struct ReviewTicket {
  std::uint64_t Id = 0;
};

class Review {
 public:
  explicit Review(CallLog& log) : _log(log) {}
  Review(const Review&) = delete;
  Review& operator=(const Review&) = delete;

  void SetRequestsFail(bool fail) { _requestsFail = fail; }

  // onDone receives whether the request succeeded and, when it did, the ticket.
  void RequestReviewFlow(std::function<void(bool, ReviewTicket)> onDone);
  // onDone runs once the review flow has finished (the player rated or dismissed it).
  void LaunchReviewFlow(ReviewTicket ticket, std::function<void()> onDone);

  // Delivers the answers asked for before this call, in order.
  void Update();

 private:
  CallLog& _log;
  bool _requestsFail = false;
  std::uint64_t _nextTicket = 1;
  std::vector<std::function<void()>> _pending;
  std::vector<std::function<void()>> _delivering;
};

}  // namespace Engine::Services
