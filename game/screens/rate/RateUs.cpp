// The rate prompt's answers and its stored keys.
#include "game/screens/rate/RateUs.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"

namespace Modules::QX::Screens {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

namespace {

// Ticks from 1 January of the year 1 to the Unix epoch.
constexpr std::int64_t EpochTicks = 621355968000000000;
// Sixty-two ones: present-day tick counts, about 6.4e17, lie well below the limit of about 4.6e18,
// so the mask cuts nothing from them.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t LocalKind = std::uint64_t{1} << 63;

}  // namespace

// system_clock counts from the Unix epoch, so the ticks before it are added: one second past the
// epoch gives 621355968010000000. The bits are joined as unsigned, and the set top bit makes the
// signed result negative.
std::int64_t RateUs::PackLocalTime(std::chrono::system_clock::time_point now) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
  const std::int64_t ticks = EpochTicks + std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
  return static_cast<std::int64_t>(LocalKind | (static_cast<std::uint64_t>(ticks) & TicksMask));
}

// Gives back the packed value as stored, kind bits included, not a plain tick count. The minus
// sign is accepted, but text left over after the number makes the result empty.
std::optional<std::int64_t> RateUs::ReadDeclineDate(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || last != end) return std::nullopt;
  return value;
}

bool RateUs::CanShow() {
  if (PlayerPrefs::HasKey(SHOWN_KEY)) return false;
  if (!PlayerPrefs::HasKey(DECLINE_DATE)) return true;
  // Read back, whatever it holds: a refusal, readable or not, is never asked again.
  (void)ReadDeclineDate(PlayerPrefs::GetString(DECLINE_DATE));
  return false;
}

void RateUs::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  _world = &world;
  // The listener ids are kept so that OnDestroy can take off just these two, whose lambdas hold
  // this object.
  if (Engine::UI::Button* accept = _accept.Get()) _acceptListener = accept->OnClick().AddListener([this] { Rate(); });
  if (Engine::UI::Button* decline = _decline.Get()) {
    _declineListener = decline->OnClick().AddListener([this] { Decline(); });
  }
}

void RateUs::OnDestroy() {
  if (Engine::UI::Button* accept = _accept.Get()) accept->OnClick().RemoveListener(_acceptListener);
  if (Engine::UI::Button* decline = _decline.Get()) decline->OnClick().RemoveListener(_declineListener);
}

void RateUs::Offer() { GetGameObject()->SetActive(CanShow()); }

void RateUs::Rate() {
  // Has to be set before StartReview, which calls through this pointer without a check.
  _reviewManager = &Engine::Services::ReviewService();
  StartReview();
  // Stored before the review answers: a failed request must not bring the prompt back.
  PlayerPrefs::SetInt(SHOWN_KEY, 1);
  PlayerPrefs::Save();
  _onHide.Invoke();
}

void RateUs::StartReview() {
  _reviewRunning = true;
  // The answers may arrive after the prompt is destroyed, so the callbacks hold a handle and look
  // the prompt up again each time instead of using this.
  const Engine::Ref<RateUs> self = this;
  _reviewManager->RequestReviewFlow([self](bool ok, Engine::Services::ReviewTicket ticket) {
    RateUs* prompt = self.Get();
    if (prompt == nullptr) return;
    if (!ok) {
      prompt->_reviewRunning = false;
      return;
    }
    // The ticket is kept until the launched review reports its end; then it is cleared and the
    // running flag drops. A refused request drops the flag at once.
    prompt->_playReviewInfo = ticket;
    prompt->_reviewManager->LaunchReviewFlow(ticket, [self] {
      if (RateUs* done = self.Get()) {
        done->_playReviewInfo.reset();
        done->_reviewRunning = false;
      }
    });
  });
}

void RateUs::Decline() {
  _onHide.Invoke();
  // CanShow looks only for the key's presence, so this write alone is enough to stop later offers.
  PlayerPrefs::SetString(DECLINE_DATE, std::to_string(PackLocalTime(std::chrono::system_clock::now())));
  PlayerPrefs::Save();
}

void RateUs::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_accept", _accept, Engine::Optional);
  visitor.Field("_decline", _decline, Engine::Optional);
  _onHide.Visit(visitor, "_onHide");
}

}  // namespace Modules::QX::Screens
