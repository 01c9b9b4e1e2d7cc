// Lobby screens driven the way a player drives them: a finger on the session's pointer taps
// the centre of a widget found by its path under a screen, and the tap lands only when nothing
// else takes the pointer there. The session starts in the lobby with prepared coins and rank.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/container/SceneContainer.h"
#include "framework/playerlevel/StoredArrays.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/hero/Components.h"
#include "tests/game/flow_round_Support.h"

namespace ScreenTests {

// Down on the first frame after a tap is asked for, up on the next: a button clicks on the up.
class Finger final : public Engine::Input::PointerSource {
 public:
  void Tap(glm::vec2 point) {
    _point = point;
    _pending = 2;
  }
  Engine::Input::PointerSample Sample(int /*frame*/) override {
    if (_pending == 0) return {false, _point};
    return {--_pending == 1, _point};
  }

 private:
  glm::vec2 _point{0.0f};
  int _pending = 0;
};

inline constexpr int PanelLayer = 2;
inline constexpr int MainLayer = 0;
inline constexpr int HeroesScreen = 10;
inline constexpr int TalentsScreen = 9;

class LobbyScreens : public RoundTests::RoundScenario {
 protected:
  void StartInLobby(int coins, int rankExp = 0, int wave = 1) {
    Engine::Prefs::PlayerPrefs::SetInt(Modules::QX::Flow::OnNextLevelEnter::SAVE_KEY, 1);
    PrepareProgress(1, wave);
    Engine::Prefs::PlayerPrefs::SetInt("c_wallet_0", coins);
    Modules::QX::Data::PlayerDataSerializer::SavePlayerRankExp(rankExp);
    Start();
    Session().SetPointerSource(&_finger);
    ASSERT_TRUE(RunUntilLobby());
    ASSERT_TRUE(RunUntil([this] { return Shows(PanelLayer, 0); }, 5));
    Step(2);  // the panel's layout settles
  }

  static int Coins() { return Engine::Prefs::PlayerPrefs::GetInt("c_wallet_0", 0); }
  static std::vector<int> StoredLevels() {
    return Modules::PlayerLevel::StoredArrays::GetIntArray("zd_wall_player_heroes_levels");
  }
  Modules::QX::Data::PlayerUpgrades& Upgrades() {
    Modules::QX::Data::PlayerUpgrades* upgrades = nullptr;
    EXPECT_TRUE(Modules::Container::SceneContainer::Instance()->SafeGetComponent(upgrades));
    return *upgrades;
  }

  Engine::Transform* Find(int layer, int id, const std::string& path) {
    Modules::UICore::ECSUIScreen* screen = Screen(layer, id);
    return screen != nullptr ? screen->GetGameObject()->GetTransform().Find(path) : nullptr;
  }
  std::string Text(int layer, int id, const std::string& path) {
    Engine::Transform* found = Find(layer, id, path);
    Engine::UI::Label* label = found != nullptr ? found->GetGameObject().GetComponent<Engine::UI::Label>() : nullptr;
    return label != nullptr ? label->GetText() : "<no label " + path + ">";
  }
  bool Active(int layer, int id, const std::string& path) {
    Engine::Transform* found = Find(layer, id, path);
    return found != nullptr && found->GetGameObject().IsActiveInHierarchy();
  }
  // Taps the centre of the widget at `path`; false when it is not shown or a tap there would
  // reach another button (or none).
  bool Tap(int layer, int id, const std::string& path, int settle = 3) {
    Engine::Transform* found = Find(layer, id, path);
    if (found == nullptr || !found->GetGameObject().IsActiveInHierarchy()) return false;
    auto* rect = found->GetGameObject().GetComponent<Engine::UI::RectTransform>();
    auto* button = found->GetGameObject().GetComponentInParent<Engine::UI::Button>();
    if (rect == nullptr || button == nullptr) return false;
    const glm::vec2 point = rect->GetWorldRect().Center();
    Engine::UI::Graphic* hit = Engine::UI::EventSystem::Current().Raycast(point);
    if (hit == nullptr || hit->GetGameObject()->GetComponentInParent<Engine::UI::Button>() != button) {
      ADD_FAILURE() << "a tap on " << path << " at " << point.x << "," << point.y << " reaches " << (hit ? hit->GetGameObject()->GetName() : "none");
      return false;
    }
    _finger.Tap(point);
    Step(2 + settle);
    return true;
  }

  Finger _finger;
};

}  // namespace ScreenTests
