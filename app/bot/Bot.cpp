// The bot player's decisions, frame by frame.
#include "app/bot/Bot.h"

#include <array>

#include <glm/geometric.hpp>

#include "app/bot/GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace Lanternfold::Bot {

using Engine::Input::PointerSample;

PointerSample Bot::Sample(int frame) {
  const PointerSample next = Decide();
  if (!(next == _last)) _script.At(frame, next.Down, next.Position);
  _last = next;
  return next;
}

PointerSample Bot::Decide() {
  _stats.Leaves = _leaving.Leaves();
  if (_cooldown > 0) --_cooldown;
  if (_tapUpPending) {
    _tapUpPending = false;
    _cooldown = TapCooldownFrames;
    return Lift();
  }
  Engine::Ecs::World* world = FindGameWorld();
  if (world == nullptr) {
    _candidate = nullptr;
    return Lift();
  }
  _view.SetWorld(*world);
  if (!_view.InRound()) _barrelBought = false;
  if (_view.IsPlaying() && !(_habits.Leaves && _leaving.CountPlay())) {
    _candidate = nullptr;
    TapTarget ultimate;
    if (_cooldown == 0 && _view.FindUltimate(ultimate)) {
      // The stick is let go first: one finger does both.
      if (_last.Down) return Lift();
      _tapUpPending = true;
      ++_stats.Taps;
      Engine::Log::Info("Bot: fires the ultimate");
      return {true, ultimate.Point};
    }
    TapTarget boost;
    if (_cooldown == 0 && _offers.NextInPlay(_view, boost)) {
      // The stick is let go for a moment: the boost is worth more than a step.
      if (_last.Down) return Lift();
      _offers.Tapped(boost);
      return TapNow(boost);
    }
    TapTarget barrel;
    if (_habits.BuysBarrels && !_barrelBought && _cooldown == 0 && _view.FindBarrelToBuy(barrel)) {
      if (_last.Down) return Lift();
      _barrelBought = true;
      return TapNow(barrel);
    }
    return _habits.StandsStill ? Lift() : Steer();
  }
  // A drag still held from the round ends before anything is tapped.
  if (_last.Down) return Lift();
  return Tap();
}

PointerSample Bot::Steer() {
  glm::vec3 hero{0.0f};
  glm::vec3 objective{0.0f};
  if (!_view.FindHero(hero) || !_view.FindObjective(hero, objective, _habits.BuysBarrels)) return Lift();
  const glm::vec2 toObjective(objective.x - hero.x, objective.z - hero.z);
  const float distance = glm::length(toObjective);
  _arrived = distance < (_arrived ? LeaveDistance : ArriveDistance);
  if (_arrived) return Lift();
  if (!_last.Down) {
    // The stick measures from where the finger goes down, so the finger lands first and moves
    // on the next frames.
    _anchor = StickAnchor();
    ++_stats.Drags;
    return {true, _anchor};
  }
  // The hero walks along (-x, -y) of the stick on the ground's (x, z).
  const glm::vec2 stick = -toObjective / distance;
  return {true, _anchor + stick * DragReach};
}

PointerSample Bot::Tap() {
  TapTarget target;
  _shopping.Watch(_view);
  // The errand counts its patience every frame, cooldown or not; while it runs, it alone taps.
  const bool leaving = _leaving.Next(_view, target);
  const bool errand = leaving || _leaving.Active();
  const bool shopping = !errand && _cooldown == 0 && _shopping.Next(_view, target);
  const BotPicks::Decision pick =
      errand || shopping || _cooldown > 0 ? BotPicks::Decision::None : _picks.Next(_view, target);
  const bool named = shopping || pick == BotPicks::Decision::Tap;
  const BotOffers::Decision offer = _cooldown > 0 || named || errand || pick == BotPicks::Decision::Wait
                                        ? BotOffers::Decision::None
                                        : _offers.Next(_view, target);
  if (_cooldown > 0 || (!leaving && (_leaving.Active() || offer == BotOffers::Decision::Wait ||
                                     pick == BotPicks::Decision::Wait ||
                                     (!named && offer == BotOffers::Decision::None &&
                                      !_view.FindTapTarget(target))))) {
    _candidate = nullptr;
    return Lift();
  }
  if (!target.MoveOnWaiting) _waitedFrames = 0;
  if (target.MoveOnWaiting && _waitedFrames < PatienceFrames) {
    ++_waitedFrames;
    _candidate = nullptr;
    return Lift();
  }
  if (target.Button != _candidate) {
    _candidate = target.Button;
    _candidateFrames = 0;
  }
  if (++_candidateFrames < SettleFrames) return Lift();
  _candidate = nullptr;
  _waitedFrames = 0;
  if (shopping) _shopping.Tapped();
  if (leaving) _leaving.Tapped();
  if (offer == BotOffers::Decision::Tap) _offers.Tapped(target);
  return TapNow(target);
}

PointerSample Bot::TapNow(const TapTarget& target) {
  _tapUpPending = true;
  ++_stats.Taps;
  Engine::Log::Info("Bot: taps " + target.Button->GetGameObject()->GetName());
  return {true, target.Point};
}

glm::vec2 Bot::StickAnchor() const {
  const glm::vec2 screen = Engine::UI::Screen::Size();
  constexpr std::array<glm::vec2, 3> Spots{glm::vec2{0.5f, 0.25f}, glm::vec2{0.3f, 0.25f}, glm::vec2{0.7f, 0.25f}};
  for (const glm::vec2 spot : Spots) {
    const glm::vec2 point = spot * screen;
    Engine::UI::Graphic* hit = Engine::UI::EventSystem::Current().Raycast(point);
    if (hit == nullptr || hit->GetGameObject()->GetComponentInParent<Engine::UI::Button>() == nullptr) return point;
  }
  return Spots[0] * screen;
}

}  // namespace Lanternfold::Bot
