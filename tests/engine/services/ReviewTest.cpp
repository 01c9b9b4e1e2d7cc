// The review flow stand-in: a request and a launch, each logged at once and answered at the next
// Update, as a store answers; a failing request hands back no ticket.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/services/CallLog.h"
#include "engine/services/Review.h"

namespace {

using Engine::Services::CallLog;
using Engine::Services::Review;
using Engine::Services::ReviewTicket;
using json = nlohmann::json;

TEST(Review, ARequestThenALaunchAnswerAtTheNextUpdateEach) {
  CallLog log("");
  Review review(log);
  bool requested = false;
  bool launched = false;
  review.RequestReviewFlow([&](bool ok, ReviewTicket ticket) {
    requested = true;
    EXPECT_TRUE(ok);
    EXPECT_NE(ticket.Id, 0u);
    review.LaunchReviewFlow(ticket, [&] { launched = true; });
  });
  EXPECT_FALSE(requested) << "no answer inside the call";
  review.Update();
  EXPECT_TRUE(requested);
  EXPECT_FALSE(launched) << "a launch asked for during Update waits for the next";
  review.Update();
  EXPECT_TRUE(launched);
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0], (json{{"api", "review_request"}, {"ok", true}}));
  EXPECT_EQ(log.Entries()[1]["api"], "review_launch");
}

TEST(Review, AFailingRequestAnswersFalseWithoutATicket) {
  CallLog log("");
  Review review(log);
  review.SetRequestsFail(true);
  int answers = 0;
  review.RequestReviewFlow([&](bool ok, ReviewTicket ticket) {
    ++answers;
    EXPECT_FALSE(ok);
    EXPECT_EQ(ticket.Id, 0u);
  });
  review.Update();
  review.Update();
  EXPECT_EQ(answers, 1);
}

}  // namespace
