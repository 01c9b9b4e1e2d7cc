// The coin flight and the wallet's count-up.
#include "game/rewarded/CoinAnimationProcessing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/viewhub/OrvaneView.h"
#include "framework/viewhub/ViewElement.h"
#include "game/data/AdsConfig.h"
#include "game/hero/Components.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/MoneyMultiplierUI.h"

namespace Modules::QX::Rewarded {

using Engine::Ecs::Entity;
using Hero::InPoolTag;
using ViewHub::OrvaneView;

namespace {

// Plays a payout as flying coins and a stepwise rise of the round-reward wallet. Run first reports
// finished flights to the roulette, then takes each ShowCoinAnimation request through Animate,
// which tops up the idle coins, starts the count-up and sends the coins off on tweens. InPoolTag
// marks a coin as idle: it comes off at take-off and goes back on at landing. A delayed call
// raises AnimationFinishedTag, which a later Run picks up.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

Engine::Transform* TransformOf(const Engine::Ref<Engine::UI::RectTransform>& rect) {
  Engine::UI::RectTransform* found = rect.Get();
  return found != nullptr ? &found->GetGameObject()->GetTransform() : nullptr;
}

// Does nothing once the anchor entity is gone, so no event follows a roulette entity destroyed in
// mid-flight.
void RaiseFinished(const Engine::Ecs::PackedEntityWithWorld& anchor) {
  Engine::Ecs::World* world = nullptr;
  Entity entity = Engine::Ecs::NullEntity;
  if (!anchor.Unpack(world, entity)) return;
  world->GetPool<AnimationFinishedTag>().Add(world->NewEntity());
}

// One step of the count-up. Each step sets the wallet from the start amount, so a change made
// meanwhile by something else is overwritten, as the count-up always did.
struct CountUpStep {
  Currency::WalletsFacade* Wallets;
  // The wallet's amount when the count-up was set up, shared by all its steps.
  int Start;
  float Value;
  int Index;
  int Count;
  void operator()() const;
};

}  // namespace

// `count` must not be 0. For start 100, value 10 and 4 steps the share is 2.5 rounded to 2, giving
// 102, 104, 106 and, at the last step, 110 in place of 108. For value 11 the share is 3, giving
// 103, 106, 109 and a capped 111.
int CoinAnimationProcessing::WalletAfterStep(int start, float value, int count, int step) {
  const int total = RoundHalfToEven(value);
  const int share = RoundHalfToEven(value / static_cast<float>(count));
  const int amount = std::min(start + share * (step + 1), start + total);
  return step + 1 == count ? std::max(amount, start + total) : amount;
}

void CountUpStep::operator()() const {
  Wallets->RoundReward().SetAmount(CoinAnimationProcessing::WalletAfterStep(Start, Value, Count, Index));
}

void CoinAnimationProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_adsConfig);
  injector.Fill(_wallets);
}

void CoinAnimationProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // A coin in flight lacks InPoolTag, so this filter holds just the idle ones.
  _pool = &_world->Filter<CoinParticleTag, OrvaneView, InPoolTag>().End();
  _requests = &_world->Filter<ShowCoinAnimation>().End();
  _finished = &_world->Filter<AnimationFinishedTag>().End();
  _views = &_world->Filter<MoneyMultiplierUIView>().End();
  const int coins = _adsConfig != nullptr ? _adsConfig->RewardedConfig.ParticlesAmount : 0;
  // A negative amount would turn into a huge size in the cast, hence the lower bound of 0.
  _flying.reserve(static_cast<std::size_t>(std::max(coins, 0)));
}

void CoinAnimationProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_finished->GetEntitiesCount() > 0) {
    // Each entity only once, however many tags there are.
    while (_finished->GetEntitiesCount() > 0) {
      _world->DelEntity(_finished->At(0));
      auto& views = _world->GetPool<MoneyMultiplierUIView>();
      for (const Entity view : *_views) {
        if (MoneyMultiplierUI* ui = views.Get(view).View.Get()) ui->LoadNextState();
      }
    }
  }
  while (_requests->GetEntitiesCount() > 0) {
    const Entity entity = _requests->At(0);
    // A copy, because deleting the entity takes the component with it.
    const ShowCoinAnimation request = _world->GetPool<ShowCoinAnimation>().Get(entity);
    _world->DelEntity(entity);
    Animate(request);
  }
}

void CoinAnimationProcessing::Animate(const ShowCoinAnimation& request) {
  if (_adsConfig == nullptr) return;
  const Data::RewardedConfig& config = _adsConfig->RewardedConfig;
  const int count = std::max(config.ParticlesAmount, 1);
  FillPool(request, count);

  // With a Duration of 2, 10 coins and a delay share of 0.25, slot is 0.2, move 0.15 and step
  // 0.05. Coin 0 lands at 0.2 and coin 9 at 9 * 0.05 + 0.2 = 0.65. The wallet's steps run from
  // 0.15 + 0.05 = 0.2 to 0.15 + 10 * 0.05 = 0.65, so each rise meets a landing.
  const float slot = config.Duration / static_cast<float>(count);
  const float move = slot * (1.0f - config.ParticleDelayPercent);
  const float step = slot * config.ParticleDelayPercent;
  AnimateText(request, move, step);

  Engine::Transform* from = TransformOf(request.From);
  Engine::Transform* to = TransformOf(request.To);
  const glm::vec3 start = from != nullptr ? from->GetPosition() : glm::vec3(0.0f);
  const glm::vec3 end = to != nullptr ? to->GetPosition() : start;

  // The coins are copied out first, since removing InPoolTag below changes the filter that would
  // be walked.
  _flying.clear();
  for (const Entity coin : *_pool) _flying.push_back(coin);
  auto& views = _world->GetPool<OrvaneView>();
  auto& parked = _world->GetPool<InPoolTag>();
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  for (std::size_t i = 0; i < _flying.size(); ++i) {
    const Entity coin = _flying[i];
    parked.Del(coin);
    Engine::GameObject* object = views.Get(coin).EngineObject.Get();
    if (object == nullptr) continue;
    object->SetActive(true);
    Engine::Transform& transform = object->GetTransform();
    transform.SetPosition(start);
    const Engine::Ref<Engine::GameObject> alive(object);
    // The object and the entity can each go during the flight, so each is checked on landing.
    const Engine::Ecs::PackedEntityWithWorld packed = _world->PackEntityWithWorld(coin);
    tweens
        .To([&transform] { return transform.GetPosition(); },
            [&transform](glm::vec3 position) { transform.SetPosition(position); }, end, slot)
        .SetEase(Engine::Tween::Ease::InOutBounce)
        .SetDelay(static_cast<float>(i) * step)
        .SetLink([alive] { return alive.Get() != nullptr; })
        .OnComplete([alive, packed] {
          if (Engine::GameObject* landed = alive.Get()) landed->SetActive(false);
          Engine::Ecs::World* world = nullptr;
          Entity entity = Engine::Ecs::NullEntity;
          if (packed.Unpack(world, entity)) world->GetPool<InPoolTag>().GetOrAdd(entity);
        });
  }
  // When the first coin lands, in real time: the roulette then waits one more second.
  Entity anchor = Engine::Ecs::NullEntity;
  if (_views->GetEntitiesCount() > 0) anchor = _views->At(0);
  // With no roulette entity there is nobody to tell; the coins and the count-up run on regardless.
  if (anchor == Engine::Ecs::NullEntity) return;
  const Engine::Ecs::PackedEntityWithWorld packedAnchor = _world->PackEntityWithWorld(anchor);
  tweens.DelayedCall(slot, [packedAnchor] { RaiseFinished(packedAnchor); }, /*ignoreTimeScale=*/true);
}

void CoinAnimationProcessing::FillPool(const ShowCoinAnimation& request, int count) {
  ViewHub::ViewElement* prefab = _adsConfig->RewardedConfig.CoinPrefab.Get();
  if (prefab == nullptr) return;
  Engine::Transform* parent = TransformOf(request.ParentUI);
  // The shortfall is counted once, before the loop, since new coins join the filter as they are
  // made. With 7 idle coins and 10 wanted, 3 are made.
  for (int missing = count - _pool->GetEntitiesCount(); missing > 0; --missing) {
    const Entity entity = _world->NewEntity();
    Engine::GameObject& copy = Engine::Instantiate(*prefab->GetGameObject(), parent);
    copy.SetActive(false);
    // Spawning lets the template's CoinParticleComponent tag the entity; without that tag the coin
    // would not enter the pool filter.
    if (auto* element = copy.GetComponent<ViewHub::ViewElement>()) element->Spawn(entity, *_world);
    _world->GetPool<InPoolTag>().GetOrAdd(entity);
  }
}

void CoinAnimationProcessing::AnimateText(const ShowCoinAnimation& request, float move, float step) {
  if (_wallets == nullptr) return;
  const int count = std::max(_adsConfig->RewardedConfig.ParticlesAmount, 1);
  const int start = _wallets->RoundReward().Amount();

  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  Engine::Tween::SequenceHandle sequence = tweens.Sequence();
  sequence.AppendInterval(move);
  Engine::UI::Label* label = request.Text.Get();
  Engine::Transform* text = label != nullptr ? &label->GetGameObject()->GetTransform() : nullptr;
  for (int i = 0; i < count; ++i) {
    if (text != nullptr) {
      sequence.Append(tweens.Shake([text] { return text->GetLocalScale(); },
                                   [text](glm::vec3 scale) { text->SetLocalScale(scale); }, step, 0.6f, 10, 90.0f,
                                   true));
    } else {
      // Keeps the timing, so the wallet counts up just the same without a label.
      sequence.AppendInterval(step);
    }
    sequence.AppendCallback(CountUpStep{_wallets, start, request.Value, i, count});
  }
  // The shakes hold the label's bare transform, so the sequence is tied to the label's life;
  // without a label no step touches one.
  if (label != nullptr) {
    const Engine::Ref<Engine::UI::Label> alive(label);
    sequence.SetLink([alive] { return alive.Get() != nullptr; });
  }
}

}  // namespace Modules::QX::Rewarded
