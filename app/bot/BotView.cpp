// The bot's read-only look at the game.
#include "app/bot/BotView.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/states/Components.h"
#include "framework/uicore/Components.h"
#include "framework/uicore/ECSUIScreen.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/screens/ScreenIds.h"

namespace Lanternfold::Bot {

namespace {

using Modules::QX::Screens::Layers;
using Modules::QX::Screens::MainScreens;

constexpr std::array<std::string_view, 8> MoveOnWords{"claim", "continue", "next", "start", "play", "skip", "nothanks", "take"};

// Only `text` is lowered, so `word` must be in lower case already. The match may start anywhere:
// "BtnClaimX3" contains "claim".
bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    std::size_t i = 0;
    while (i < word.size() &&
           std::tolower(static_cast<unsigned char>(text[at + i])) == static_cast<unsigned char>(word[i])) {
      ++i;
    }
    if (i == word.size()) return true;
  }
  return false;
}

// A tap at the button's centre would land on it: the topmost graphic there belongs to the
// button's object or to a child whose nearest button is this one.
bool ReachableAt(Engine::UI::Button& button, glm::vec2 point) {
  // The raycast gives what is on top at that point, so a button covered by another screen is not
  // reachable.
  Engine::UI::Graphic* hit = Engine::UI::EventSystem::Current().Raycast(point);
  if (hit == nullptr) return false;
  // The nearest button upward must be this very one; a graphic of a button nested inside it
  // resolves to the nested button instead.
  return hit->GetGameObject()->GetComponentInParent<Engine::UI::Button>() == &button;
}

// Height is left out, and the square is enough for comparing: offsets of 3 and 4 give 25.
float GroundDistanceSquared(glm::vec3 a, glm::vec3 b) {
  const glm::vec2 d(a.x - b.x, a.z - b.z);
  return glm::dot(d, d);
}

}  // namespace

bool IsMoveOnName(std::string_view name) {
  return std::any_of(MoveOnWords.begin(), MoveOnWords.end(),
                     [name](std::string_view word) { return ContainsIgnoringCase(name, word); });
}

// Must come before any other query, since those use _world without a check. The bot calls it every
// frame, which also throws away the last frame's entity list.
void BotView::SetWorld(Engine::Ecs::World& world) {
  _world = &world;
  _scanned = false;
}

// Scans the world at most once per SetWorld, however many queries follow.
const std::vector<Engine::Ecs::Entity>& BotView::Entities() {
  if (!_scanned) {
    _world->GetAllEntities(_entities);
    _scanned = true;
  }
  return _entities;
}

// Each call refills the same vector and returns a reference to it. A loop over the result must
// therefore not call Shown, or ShownRoot, which uses it, before it is done.
const std::vector<BotView::ShownScreen>& BotView::Shown() {
  _shown.clear();
  auto& screens = _world->GetPool<Modules::UICore::UIScreen>();
  for (const Engine::Ecs::Entity entity : Entities()) {
    if (!screens.Has(entity)) continue;
    const auto& screen = screens.Get(entity);
    // Debug screens are left out, as one of them would otherwise make IsPlaying false and offer
    // its buttons for tapping.
    if (!screen.Active || screen.Layer == static_cast<int>(Layers::DebugLayer)) continue;
    _shown.push_back({screen.Layer, screen.ID, screen.Screen.Get()});
  }
  // Highest layer first, so searches meet the topmost screen first; screens on the same layer keep
  // their entity order.
  std::stable_sort(_shown.begin(), _shown.end(),
                   [](const ShownScreen& a, const ShownScreen& b) { return a.Layer > b.Layer; });
  return _shown;
}

// Needs both the round's state and the play screen as the sole shown screen. With nothing shown at
// all, `hud` stays false.
bool BotView::IsPlaying() {
  if (_world->GetPool<Modules::States::GamePlayState>().Count() == 0) return false;
  bool hud = false;
  for (const ShownScreen& shown : Shown()) {
    if (shown.Layer == static_cast<int>(Layers::MainLayer) && shown.ID == static_cast<int>(MainScreens::GamePlay)) {
      hud = true;
    } else {
      return false;  // an offer, the settings or another full screen lies over the round
    }
  }
  return hud;
}

// Takes the topmost screen that has a tappable button. `waiting` gathers over the screens on the
// way down: if the top one shows a Continue that is not ready and the one below offers a plain
// Close, Close is returned with MoveOnWaiting set, and the bot holds back for its patience before
// tapping it.
bool BotView::FindTapTarget(TapTarget& out) {
  bool waiting = false;
  for (const ShownScreen& shown : Shown()) {
    if (shown.Screen == nullptr || shown.Screen->GetGameObject() == nullptr) continue;
    const bool found = FindTapTargetOn(*shown.Screen->GetGameObject(), _buttons, out);
    waiting = waiting || out.MoveOnWaiting;
    if (found) {
      out.MoveOnWaiting = waiting && !out.MovesOn;
      return true;
    }
  }
  return false;
}

bool BotView::FindNamedButton(std::string_view name, TapTarget& out) {
  for (const ShownScreen& shown : Shown()) {
    if (shown.Screen == nullptr || shown.Screen->GetGameObject() == nullptr) continue;
    _buttons.clear();
    shown.Screen->GetGameObject()->GetComponentsInChildren<Engine::UI::Button>(_buttons);
    for (Engine::UI::Button* button : _buttons) {
      if (button->GetGameObject()->GetName() != name) continue;
      auto* rect = button->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
      // A hidden or disabled button of the same name is passed over, so a usable one further on
      // can still be found.
      if (rect == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
      const glm::vec2 centre = rect->GetWorldRect().Center();
      if (!ReachableAt(*button, centre)) continue;
      out = TapTarget{button, centre, IsMoveOnName(name), false};
      return true;
    }
  }
  return false;
}

// Always overwrites `out`, even when it returns false: FindTapTarget reads MoveOnWaiting from a
// screen where nothing could be tapped.
bool BotView::FindTapTargetOn(const Engine::GameObject& screenRoot, std::vector<Engine::UI::Button*>& scratch,
                              TapTarget& out) {
  scratch.clear();
  screenRoot.GetComponentsInChildren<Engine::UI::Button>(scratch);
  out = TapTarget{};
  bool found = false;
  bool waiting = false;
  for (Engine::UI::Button* button : scratch) {
    const bool movesOn = IsMoveOnName(button->GetGameObject()->GetName());
    auto* rect = button->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    // The zero centre is a mere filler, since a null rect makes `tappable` false before the point
    // is used.
    const glm::vec2 centre = rect != nullptr ? rect->GetWorldRect().Center() : glm::vec2(0.0f);
    const bool tappable =
        rect != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() && ReachableAt(*button, centre);
    if (!tappable) {
      // Shown, so it is only not ready; a button on a hidden object is no promise.
      waiting = waiting || (movesOn && button->GetGameObject()->IsActiveInHierarchy());
      continue;
    }
    // The first tappable button is kept until the first one that moves on replaces it, and that
    // one stays: Shop, Play, Next gives Play.
    if (!found || (movesOn && !out.MovesOn)) {
      out.Button = button;
      out.Point = centre;
      out.MovesOn = movesOn;
      found = true;
    }
  }
  out.MoveOnWaiting = waiting && !out.MovesOn;
  return found;
}

const Engine::GameObject* BotView::ShownRoot(int layer, int id) {
  for (const ShownScreen& shown : Shown()) {
    if (shown.Layer == layer && shown.ID == id && shown.Screen != nullptr) return shown.Screen->GetGameObject();
  }
  return nullptr;
}

// Leaves `out` untouched on failure, so callers can try one path after another. Both flags are set
// to false, so the bot does not apply its move-on patience to a target named this way; it still
// has to settle when it goes through Bot::Tap.
bool BotView::TargetAt(const Engine::GameObject& root, std::string_view path, TapTarget& out) {
  const Engine::Transform* found = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
  if (found == nullptr) return false;
  auto* button = found->GetGameObject().GetComponent<Engine::UI::Button>();
  auto* rect = found->GetGameObject().GetComponent<Engine::UI::RectTransform>();
  if (button == nullptr || rect == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
  const glm::vec2 centre = rect->GetWorldRect().Center();
  if (!ReachableAt(*button, centre)) return false;
  out = TapTarget{button, centre, false, false};
  return true;
}

bool BotView::FindUltimate(TapTarget& out) {
  // Where the play screen holds the ultimate's button.
  constexpr std::string_view UltimatePath = "Ultimate";
  const Engine::GameObject* play =
      ShownRoot(static_cast<int>(Layers::MainLayer), static_cast<int>(MainScreens::GamePlay));
  if (play == nullptr || !TargetAt(*play, UltimatePath, out)) return false;
  // Offered once per showing: a player keeps it for when there is something to hit.
  if (_world->GetPool<Modules::QX::Enemies::Enemy>().Count() == 0) return false;
  return true;
}

bool BotView::FindHero(glm::vec3& out) {
  auto& players = _world->GetPool<Modules::QX::Hero::Player>();
  auto& views = _world->GetPool<Modules::ViewHub::OrvaneView>();
  if (players.Count() == 0) return false;
  // Takes the first player entity whose view has a transform; one without it is skipped, not
  // treated as a failure.
  for (const Engine::Ecs::Entity entity : Entities()) {
    if (!players.Has(entity) || !views.Has(entity)) continue;
    if (const Engine::Transform* transform = views.Get(entity).Transform) {
      out = transform->GetPosition();
      return true;
    }
  }
  return false;
}

bool BotView::FindBarrelToBuy(TapTarget& out) {
  constexpr std::array<std::string_view, 3> Buttons{"BarrelShop/Buy0", "BarrelShop/Buy1", "BarrelShop/Buy2"};
  const Engine::GameObject* play =
      ShownRoot(static_cast<int>(Layers::MainLayer), static_cast<int>(MainScreens::GamePlay));
  if (play == nullptr) return false;
  // The lowest numbered button that is neither faded nor blocked wins, whatever the others offer.
  for (const std::string_view path : Buttons) {
    // The shop fades a button while the coins fall short.
    const Engine::Transform* fade = play->GetTransform().Find(std::string(path) + "/FadeAvailability");
    if (fade != nullptr && fade->GetGameObject().IsActiveInHierarchy()) continue;
    if (TargetAt(*play, path, out)) return true;
  }
  return false;
}

// Stays true while the settings or an offer lie over the round, where IsPlaying turns false. The
// bot clears its once-a-round barrel mark by this, so a screen opened in mid-round does not allow
// a second purchase.
bool BotView::InRound() { return _world->GetPool<Modules::States::GamePlayState>().Count() > 0; }

bool BotView::FindObjective(glm::vec3 from, glm::vec3& out, bool barrels) {
  namespace Enemies = Modules::QX::Enemies;
  float best = std::numeric_limits<float>::max();
  const auto consider = [&](const Engine::Transform* transform) {
    if (transform == nullptr) return;
    const glm::vec3 position = transform->GetPosition();
    const float distance = GroundDistanceSquared(from, position);
    // Strictly nearer, so of two targets at equal distance the earlier entity stays.
    if (distance < best) {
      best = distance;
      out = position;
    }
  };
  auto& views = _world->GetPool<Modules::ViewHub::OrvaneView>();
  auto& enemies = _world->GetPool<Enemies::Enemy>();
  auto& climbing = _world->GetPool<Enemies::Climbing>();
  auto& ladders = _world->GetPool<Enemies::Ladder>();
  auto& raised = _world->GetPool<Enemies::LadderActiveTag>();
  auto& falling = _world->GetPool<Enemies::LadderFallingTag>();
  auto& standing = _world->GetPool<Enemies::Barrel>();
  // A barrel alone is no objective: without a climber or a raised ladder the search ends here,
  // even when `barrels` is set.
  if (climbing.Count() == 0 && raised.Count() == 0) return false;
  for (const Engine::Ecs::Entity entity : Entities()) {
    // The branches exclude each other, so an entity is weighed at most once, as a climber before a
    // barrel or a ladder.
    if (climbing.Has(entity) && enemies.Has(entity) && views.Has(entity)) {
      consider(views.Get(entity).Transform);
    } else if (barrels && standing.Has(entity) && views.Has(entity)) {
      // A dropped barrel has its kill box on.
      const Engine::Collider* killBox = standing.Get(entity).KillBox.Get();
      // Only a barrel whose kill box exists and is still off is worth walking to.
      if (killBox != nullptr && !killBox->IsEnabled()) consider(views.Get(entity).Transform);
    } else if (raised.Has(entity) && ladders.Has(entity) && !falling.Has(entity)) {
      // A raised ladder is pushed off from its top, where the hero stands on the wall.
      if (const Engine::Transform* top = ladders.Get(entity).End.Get()) {
        consider(top);
      } else if (views.Has(entity)) {
        // Without an end point the ladder's own view position stands in.
        consider(views.Get(entity).Transform);
      }
    }
  }
  // `best` still at its starting value means nothing was weighed, and `out` is unchanged.
  return best < std::numeric_limits<float>::max();
}

}  // namespace Lanternfold::Bot
