// What the bot sees of the game each frame, and only sees: the screens shown, the buttons a
// finger could tap on the one on top, whether a round is being played, where the hero stands and
// the nearest thing worth walking to. Nothing here changes the game; the bot acts only through
// the pointer.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}
namespace Modules::UICore {
class ECSUIScreen;
}

namespace Lanternfold::Bot {

struct TapTarget {
  Engine::UI::Button* Button = nullptr;
  glm::vec2 Point{0.0f};  // UI screen pixels, where the finger goes down
  bool MovesOn = false;   // its name reads like moving on
  // A button that moves on is shown but cannot be tapped yet (a screen still sliding in keeps
  // its start button off for a moment): a player would wait for it rather than tap another.
  bool MoveOnWaiting = false;
};

// True for names that read like moving on (Claim, Continue, Next, Start, Play, Skip, NoThanks, Take),
// in any case and anywhere in the name ("TapToStart", "ClaimButton").
bool IsMoveOnName(std::string_view name);

class BotView {
 public:
  // The world to look at this frame (the game scene may build a new one at any time).
  void SetWorld(Engine::Ecs::World& world);

  // A round is on and nothing covers it: the play screen is the only screen shown.
  bool IsPlaying();
  // The button to tap on the topmost screen shown that has one; false when none has. A screen
  // above it whose button to move on is not ready yet sets MoveOnWaiting.
  bool FindTapTarget(TapTarget& out);
  // The button of that object name on a screen shown, where a tap would reach it now (live,
  // interactable, nothing over its centre); false while there is none.
  bool FindNamedButton(std::string_view name, TapTarget& out);
  // The ultimate's button on the play screen, while it is offered, a tap would reach it and an
  // enemy is on the field to be hit.
  bool FindUltimate(TapTarget& out);
  bool FindHero(glm::vec3& out);
  // The nearest (on the ground plane) climbing enemy or raised ladder to `from`; with `barrels`,
  // a barrel still standing on the wall counts too while there is a climber or a ladder.
  bool FindObjective(glm::vec3 from, glm::vec3& out, bool barrels = false);
  // A buy button of the play screen's barrel shop that a tap would reach and that does not show
  // the coins to be short.
  bool FindBarrelToBuy(TapTarget& out);
  // A round is on, whether or not a screen covers it.
  bool InRound();

  // The button to tap among the buttons under `screenRoot`: live and interactable, with its
  // centre reachable by a tap (nothing else takes the pointer there); the first whose name reads
  // like moving on, else the first in hierarchy order (MoveOnWaiting set when one that moves on
  // is shown but not ready). False when none can be tapped; `out.MoveOnWaiting` is still set.
  // `scratch` is reused.
  static bool FindTapTargetOn(const Engine::GameObject& screenRoot, std::vector<Engine::UI::Button*>& scratch,
                              TapTarget& out);
  // The root of the screen {layer, id} while it is shown; null otherwise.
  const Engine::GameObject* ShownRoot(int layer, int id);
  // The button on the object at `path` under `root` (empty: `root` itself), when it is shown,
  // interactable and reachable at its centre.
  static bool TargetAt(const Engine::GameObject& root, std::string_view path, TapTarget& out);

 private:
  struct ShownScreen {
    int Layer = 0;
    int ID = 0;
    Modules::UICore::ECSUIScreen* Screen = nullptr;
  };
  // The screens shown, topmost layer first; the hidden debug layer is left out.
  const std::vector<ShownScreen>& Shown();
  // The live entities, read once per SetWorld. The bot scans them against pools rather than ask
  // for filters: a filter asked for by its types is built or looked up with allocations, and one
  // kept across frames could outlive a world rebuilt at the same address.
  const std::vector<Engine::Ecs::Entity>& Entities();

  Engine::Ecs::World* _world = nullptr;
  bool _scanned = false;
  std::vector<Engine::Ecs::Entity> _entities;
  std::vector<ShownScreen> _shown;
  std::vector<Engine::UI::Button*> _buttons;
};

}  // namespace Lanternfold::Bot
