// The money roulette: the wheel, its sector lookup and the two payouts.
#include "game/rewarded/MoneyMultiplierUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "game/flow/SDKWrapper.h"
#include "game/flow/SoundController.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/ContentChecks.h"
#include "game/rewarded/RewardedButton.h"
#include "game/rewarded/RouletteSector.h"
#include "game/rewarded/SkinUnlockerUI.h"

namespace Modules::QX::Rewarded {

namespace {

// Runs one roulette round at a time, from the base money to the signal that leads on. OnScreenShow
// tags the screen, MoneyMultiplierProcessing answers with UpdateMoney, and from then on Update
// turns the wheel and keeps the multiplier equal to the sector under the pointer. Both payouts
// pass through StartPayout, which lets one of them win, and then add a money signal and a coin
// animation request. LoadNextState must come after that, since it only picks and delays the next
// step. Init has to run first, because it sets the sector width and the world.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// Used for the log text only; a value without a listed name gives a question mark.
std::string_view SectorName(Data::RouletteSectorType type) {
  for (const Engine::EnumValue& value : Engine::EnumNames<Data::RouletteSectorType>::Values) {
    if (value.Value == static_cast<int>(type)) return value.Name;
  }
  return "?";
}

}  // namespace

void MoneyMultiplierUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  _entity = screen;
  world.GetPool<MoneyMultiplierUIView>().GetOrAdd(screen).View = this;
  if (RewardedButton* button = _rewardedButton.Get()) {
    // A factor of 0 holds the wheel while the video is asked for, so the reward pays the sector
    // that stood under the pointer at the tap. If no reward comes, the factor of 1 lets it turn on
    // from the same angle.
    button->OnClick([this] { _deltaTimeMultiplier = 0.0f; });
    button->OnRewardShownCall([this] { GiveRewardMoney(); });
    button->OnRewardNonShownCall([this] { _deltaTimeMultiplier = 1.0f; });
  }
  if (Engine::UI::Button* normal = _normalButton.Get()) normal->OnClick().AddListener([this] { GiveActualMoney(); });
  const Data::AdsConfig* config = _adsConfig.Get();
  if (SkinUnlockerUI* unlocker = _skinUnlocker.Get(); unlocker != nullptr && config != nullptr) unlocker->Init(*config);
  // Twelve sectors are 30 degrees wide each. Without sectors the width stays 0, which
  // SectorIndexAt takes as having no answer.
  _degreesPerSector = _rouletteSectors.empty() ? 0.0f : 360.0f / static_cast<float>(_rouletteSectors.size());
  for (const auto& ref : _rouletteSectors) {
    if (RouletteSector* sector = ref.Get()) sector->UpdateSectorInfo(MultiplierOf(sector->SectorType()));
  }
  _rectTransform = GetGameObject()->GetComponent<Engine::UI::RectTransform>();
}

void MoneyMultiplierUI::OnScreenShow(bool /*isWin*/) {
  if (_world != nullptr && _world->IsEntityAlive(_entity)) {
    // MoneyMultiplierProcessing looks for this tag together with the view and removes it once the
    // money is handed over.
    _world->GetPool<MoneyMultiplierUIShowedTag>().GetOrAdd(_entity);
  }
  // The plain button stays hidden until the wait in Update has run out.
  SetNormalButtonShown(false);
  const Data::AdsConfig* config = _adsConfig.Get();
  if (SkinUnlockerUI* unlocker = _skinUnlocker.Get(); unlocker != nullptr && config != nullptr) unlocker->Init(*config);
}

void MoneyMultiplierUI::UpdateMoney(int money) {
  _money = money;
  // The multiplier of the previous round must not show before the wheel has picked a sector, so
  // both labels start from the plain amount.
  _moneyMultiplier = 1.0f;
  UpdateText();
  _miniGameStarted = true;
  _deltaTimeMultiplier = 1.0f;
  // Opens the round for one payout; without this reset StartPayout would refuse every round after
  // the first.
  _paid = false;
  const Data::AdsConfig* config = _adsConfig.Get();
  // Without configuration the wait is 0, and the next Update shows the plain button at once.
  _waitTimer = config != nullptr ? config->RewardedConfig.MiniGameWaitBeforeContinue : 0.0f;
  if (RewardedButton* button = _rewardedButton.Get()) button->SetEnabled(true);
  if (Engine::UI::Button* normal = _normalButton.Get()) normal->SetEnabled(true);
}

void MoneyMultiplierUI::Update() {
  const bool available = Flow::SDKWrapper::IsRewardAvailable();
  if (Engine::GameObject* shown = _avaiableReward.Get()) shown->SetActive(available);
  if (Engine::GameObject* hidden = _unavaiableReward.Get()) hidden->SetActive(!available);

  const float delta = Engine::Time::DeltaTime();
  const Data::AdsConfig* config = _adsConfig.Get();
  Engine::UI::RectTransform* wheel = _roulette.Get();
  // A turn time of 0 would divide by zero below, so the wheel then stands still and the multiplier
  // keeps its value.
  if (_miniGameStarted && config != nullptr && wheel != nullptr && config->RewardedConfig.MiniGameMoveTime > 0.0f) {
    Engine::Transform& transform = wheel->GetGameObject()->GetTransform();
    float angle = transform.GetLocalEulerAngles().z;
    // MiniGameMoveTime is the time of one full turn: at 4 seconds the wheel makes 90 degrees a
    // second, or 1.8 degrees in a frame of 0.02 seconds.
    angle += 360.0f / config->RewardedConfig.MiniGameMoveTime * delta * _deltaTimeMultiplier;
    transform.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, std::fmod(angle, 360.0f)));
    // The angle may pass 360 here, as only the stored one was wrapped; SectorIndexAt reduces it
    // again.
    const int index = SectorIndexAt(angle);
    if (index >= 0) UpdateMoneyMultiplier(_rouletteSectors[static_cast<std::size_t>(index)].Get());
  }

  // Values below zero mean no wait is running, which covers both IdleTimer and a wait that has
  // ended. The wait ignores the wheel's factor, so it goes on while a video holds the wheel.
  if (_waitTimer >= 0.0f) {
    _waitTimer -= delta;
    if (_waitTimer <= 0.0f) SetNormalButtonShown(true);
  }
}

int MoneyMultiplierUI::SectorIndexAt(float angle) const {
  if (_rouletteSectors.empty() || _degreesPerSector <= 0.0f) return -1;
  // The offset shifts the sector borders against the wheel's zero angle. With 12 sectors and an
  // offset of 15, an angle of 350 becomes 365, then 5, which is sector 0; an angle of 100 becomes
  // 115, which is sector 3.
  float reduced = std::fmod(angle + _angleOffset, 360.0f);
  // fmod keeps the sign of its input, so -20 has to become 340 before the division.
  if (reduced < 0.0f) reduced += 360.0f;
  const int index = static_cast<int>(std::floor(reduced / _degreesPerSector));
  // Rounding at the top of the range would name a sector past the last.
  return std::clamp(index, 0, static_cast<int>(_rouletteSectors.size()) - 1);
}

float MoneyMultiplierUI::MultiplierOf(Data::RouletteSectorType type) const {
  const Data::AdsConfig* config = _adsConfig.Get();
  float multiplier = 1.0f;
  if (config == nullptr || !config->RewardedConfig.RouletteData.TryGetValue(type, multiplier)) {
    Engine::Log::Error(fmt::format("Roulette: no multiplier for the sector {}; it pays x1",
                                   SectorName(type)));
    // Returns a literal 1, so the result does not depend on what a failed lookup left in the
    // variable.
    return 1.0f;
  }
  return multiplier;
}

// With 25 as base money, x1.5 gives 37.5 and pays 38, while x2.5 gives 62.5 and pays 62.
int MoneyMultiplierUI::RewardedMoney() const { return RoundHalfToEven(_moneyMultiplier * static_cast<float>(_money)); }

void MoneyMultiplierUI::UpdateMoneyMultiplier(const RouletteSector* sector) {
  // An empty sector slot leaves the last multiplier and the labels as they were.
  if (sector == nullptr) return;
  _moneyMultiplier = MultiplierOf(sector->SectorType());
  UpdateText();
}

void MoneyMultiplierUI::UpdateText() {
  if (Engine::UI::Label* rewarded = _rewardedMoney.Get()) rewarded->SetText("{0}", RewardedMoney());
  if (Engine::UI::Label* actual = _actuailMoney.Get()) actual->SetText("{0}", _money);
}

bool MoneyMultiplierUI::StartPayout() {
  if (_paid) return false;
  // Set before any money is sent, so whichever payout comes second finds the round closed.
  _paid = true;
  _miniGameStarted = false;
  if (RewardedButton* button = _rewardedButton.Get()) button->SetEnabled(false);
  if (Engine::UI::Button* normal = _normalButton.Get()) normal->SetEnabled(false);
  return true;
}

void MoneyMultiplierUI::GiveRewardMoney() {
  // StartPayout stands first in the test because it must close the round even when there is no
  // world to pay into.
  if (!StartPayout() || _world == nullptr) return;
  _world->GetPool<GiveMoneySignal>().Add(_world->NewEntity()).Value = RewardedMoney();
  // The animation gets the unrounded product, while the signal above carries the rounded amount
  // that the label shows.
  RequestCoins(_animateFrorRewardRect, _moneyMultiplier * static_cast<float>(_money));
}

void MoneyMultiplierUI::GiveActualMoney() {
  if (!StartPayout()) return;
  if (_world != nullptr) {
    _world->GetPool<GiveMoneySignal>().Add(_world->NewEntity()).Value = _money;
    RequestCoins(_animateFromNormalRect, static_cast<float>(_money));
  }
  // Sounds only for a tap that was accepted, with or without a world.
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnClick();
}

void MoneyMultiplierUI::RequestCoins(const Engine::Ref<Engine::UI::RectTransform>& from, float value) {
  // Uses the world unchecked; both callers test it first.
  ShowCoinAnimation& request = _world->GetPool<ShowCoinAnimation>().Add(_world->NewEntity());
  request.ParentUI = _rectTransform;
  request.From = from;
  request.To = _animateToRect;
  request.Text = _walletText;
  request.Value = value;
}

void MoneyMultiplierUI::LoadNextState() {
  if (_world == nullptr) return;
  const Data::GameConfig* config = _gameConfig.Get();
  // Read before the delay, so a wave change during the wait cannot alter the choice.
  const bool atCheckpoint = config != nullptr && config->IsSaveProgressWave();
  // The call may outlive the game's world; the answer goes only to a world that still holds
  // this screen's entity.
  const Engine::Ecs::PackedEntityWithWorld screen = _world->PackEntityWithWorld(_entity);
  Engine::Tween::Default().DelayedCall(
      NextStepDelay,
      [screen, atCheckpoint] {
        Engine::Ecs::World* world = nullptr;
        Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
        // Fails when the world or the screen's entity is gone, and the step is then dropped. The
        // callback captures the packed entity instead of this object, so it never touches a
        // destroyed panel.
        if (!screen.Unpack(world, entity)) return;
        if (atCheckpoint) {
          world->GetPool<ShowResultsScreenTag>().Add(world->NewEntity());
        } else {
          // LoadLevelProcessing waits for this signal and picks the next state from it.
          world->GetPool<LoadNextLevelSignal>().Add(world->NewEntity());
        }
      },
      /*ignoreTimeScale=*/true);
}

void MoneyMultiplierUI::SetNormalButtonShown(bool shown) {
  if (Engine::UI::Button* normal = _normalButton.Get()) normal->GetGameObject()->SetActive(shown);
}

void MoneyMultiplierUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_adsConfig", _adsConfig, Engine::Optional);
  visitor.Field("_gameConfig", _gameConfig, Engine::Optional);
  visitor.Field("_rewardedButton", _rewardedButton, Engine::Optional);
  visitor.Field("_rewardedMoney", _rewardedMoney, Engine::Optional);
  visitor.Field("_avaiableReward", _avaiableReward, Engine::Optional);
  visitor.Field("_unavaiableReward", _unavaiableReward, Engine::Optional);
  visitor.Field("_normalButton", _normalButton, Engine::Optional);
  visitor.Field("_actuailMoney", _actuailMoney, Engine::Optional);
  visitor.Field("_roulette", _roulette, Engine::Optional);
  visitor.Field("_arrow", _arrow, Engine::Optional);
  visitor.Field("_rouletteSectors", _rouletteSectors, Engine::Optional);
  visitor.Field("_angleOffset", _angleOffset, Engine::Optional);
  visitor.Field("_animateFrorRewardRect", _animateFrorRewardRect, Engine::Optional);
  visitor.Field("_animateFromNormalRect", _animateFromNormalRect, Engine::Optional);
  visitor.Field("_animateToRect", _animateToRect, Engine::Optional);
  visitor.Field("_walletText", _walletText, Engine::Optional);
  visitor.Field("_skinUnlocker", _skinUnlocker, Engine::Optional);
  // Checked last, because the list must have been visited before its emptiness means anything. An
  // empty wheel could never select a multiplier.
  if (_rouletteSectors.empty()) Rewarded::RejectContent(visitor, "_rouletteSectors", "a roulette with at least one sector");
}

}  // namespace Modules::QX::Rewarded
