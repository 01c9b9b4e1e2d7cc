// The lobby fixture with what the settings and debug screens need besides: a start in any world,
// a tap on a widget that takes the press itself (no button), and typing into a text field.
#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/game/screens_Fixture.h"

namespace ScreenTests {

inline constexpr int SettingsLayer = 3;
inline constexpr int DebugLayer = 100;
inline constexpr int GamePlayScreen = 1;
inline constexpr int TTSScreen = 0;

class SettingsScenario : public LobbyScreens {
 protected:
  // A tap at the centre of the widget at `path`, which need not be a button; false when the tap
  // would land on something outside it.
  bool PressWidget(int layer, int id, const std::string& path, int settle = 1) {
    Engine::Transform* found = Find(layer, id, path);
    if (found == nullptr || !found->GetGameObject().IsActiveInHierarchy()) return false;
    auto* rect = found->GetGameObject().GetComponent<Engine::UI::RectTransform>();
    const glm::vec2 point = rect->GetWorldRect().Center();
    Engine::UI::Graphic* hit = Engine::UI::EventSystem::Current().Raycast(point);
    if (hit == nullptr || !hit->GetGameObject()->GetTransform().IsChildOf(*found)) {
      ADD_FAILURE() << "a tap on " << path << " reaches " << (hit ? hit->GetGameObject()->GetName() : "none");
      return false;
    }
    _finger.Tap(point);
    Step(2 + settle);
    return true;
  }
  // Taps the text field at `path` (which focuses it) and types `text` at its end.
  bool TypeInto(int layer, int id, const std::string& path, const std::string& text) {
    if (!PressWidget(layer, id, path)) return false;
    auto* field = Find(layer, id, path)->GetGameObject().GetComponent<Engine::UI::InputField>();
    if (field == nullptr || !field->IsFocused()) return false;
    field->Type(text);
    return true;
  }
  Engine::UI::InputField* Field(int layer, int id, const std::string& path) {
    Engine::Transform* found = Find(layer, id, path);
    return found != nullptr ? found->GetGameObject().GetComponent<Engine::UI::InputField>() : nullptr;
  }
};

}  // namespace ScreenTests
