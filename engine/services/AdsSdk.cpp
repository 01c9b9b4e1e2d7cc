// The simulated advertising and analytics SDK: logged calls, and answers delivered from Update.
#include "engine/services/AdsSdk.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Engine::Services {

namespace {

// Answers advertising and analytics requests from its settings and writes the requests to a call
// log. Answers meant for later are queued by Answer and counted down by Update, which runs the
// callbacks that fall due. This table is the single source for both directions of the outcome name
// lookup.
constexpr std::pair<RewardedOutcome, std::string_view> kOutcomeNames[] = {
    {RewardedOutcome::NoVideo, "no_video"},
    {RewardedOutcome::Rewarded, "rewarded"},
    {RewardedOutcome::Failed, "failed"},
};

// The increment comes first, so serials start at 1 and 0 can mean "no SDK seen"; the atomic keeps
// them distinct across threads.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

}  // namespace

std::string_view RewardedOutcomeName(RewardedOutcome outcome) {
  for (const auto& [value, name] : kOutcomeNames)
    if (value == outcome) return name;
  return "unknown";
}

std::optional<RewardedOutcome> RewardedOutcomeFromName(std::string_view name) {
  for (const auto& [value, known] : kOutcomeNames)
    if (known == name) return value;
  return std::nullopt;
}

RewardedOutcome AdsSdkSettings::OutcomeFor(std::string_view placement) const {
  const auto it = RewardedByPlacement.find(placement);
  return it != RewardedByPlacement.end() ? it->second : Rewarded;
}

AdsSdk::AdsSdk(CallLog& log, AdsSdkSettings settings)
    : _log(log), _settings(std::move(settings)), _serial(NextSerial()) {}

void AdsSdk::ShowBanner(std::function<void()> onShown) {
  _log.Write({{"api", "banner_show"}});
  // A delay of 0 or less is raised to 1, so onShown never runs inside this call.
  if (onShown) Answer(std::max(_settings.BannerShownDelayFrames, 1), std::move(onShown));
}

void AdsSdk::HideBanner() { _log.Write({{"api", "banner_hide"}}); }

bool AdsSdk::IsRewardedVideoAvailable(std::string_view placement) {
  const bool available = _settings.OutcomeFor(placement) != RewardedOutcome::NoVideo;
  // The game asks every frame while an offer shows: only a new answer is worth a line.
  auto known = _lastAvailable.find(placement);
  // A new placement is seeded with the opposite answer, so its first ask counts as a change and
  // gets logged.
  if (known == _lastAvailable.end()) {
    known = _lastAvailable.emplace(std::string(placement), !available).first;
  }
  if (known->second != available) {
    known->second = available;
    _log.Write({{"api", "rewarded_available"}, {"placement", placement}, {"available", available}});
  }
  return available;
}

void AdsSdk::ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onFinished) {
  _log.Write({{"api", "rewarded_show"}, {"placement", placement}});
  if (!onFinished) return;
  // The outcome is settled now, so settings changed while the answer waits do not alter it.
  // NoVideo and Failed both report false.
  const bool rewarded = _settings.OutcomeFor(placement) == RewardedOutcome::Rewarded;
  if (_settings.RewardedResultDelayFrames <= 0) {
    onFinished(rewarded);
    return;
  }
  Answer(_settings.RewardedResultDelayFrames,
         [onFinished = std::move(onFinished), rewarded] { onFinished(rewarded); });
}

void AdsSdk::NotifyRewardedOpportunity(std::string_view placement) {
  _log.Write({{"api", "rewarded_opportunity"}, {"placement", placement}});
}

void AdsSdk::ShowMediationTestSuite() { _log.Write({{"api", "mediation_test_suite"}}); }

AnalyticsLevel& AdsSdk::GetLevelAnalytics(int level) {
  _log.Write({{"api", "analytics_level"}, {"level", level}});
  // The object is made once and never replaced, so the returned reference stays good for the SDK's
  // lifetime.
  std::unique_ptr<AnalyticsLevel>& slot = _levels[level];
  if (!slot) slot = std::make_unique<AnalyticsLevel>(_log, level);
  return *slot;
}

void AdsSdk::Answer(int afterFrames, std::function<void()> callback) {
  _pending.push_back({afterFrames, std::move(callback)});
}

void AdsSdk::Update() {
  if (_pending.empty()) return;
  // Callbacks may ask for more; those land in the emptied _pending and wait for a later frame.
  _delivering.swap(_pending);
  // Requests not yet due go back before any callback runs, which keeps them ahead of requests the
  // callbacks add. A delay of 1 drops to 0 and is delivered in this Update; a delay of 3 returns
  // to the queue with 2.
  for (Pending& request : _delivering)
    if (--request.FramesLeft > 0) _pending.push_back(std::move(request));
  // Requests moved away above still hold a positive FramesLeft, so this check skips their emptied
  // callbacks.
  for (Pending& request : _delivering)
    if (request.FramesLeft <= 0) request.Callback();
  _delivering.clear();
}

}  // namespace Engine::Services
