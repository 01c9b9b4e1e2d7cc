// The hidden way into the debug screen: an invisible spot of the lobby counts taps in
// consecutive five-second windows of game time (they stand still while play is paused). The
// tenth tap of a window shows the code panel, and typing the access code there opens the screen
// and unlocks the spot: from then on, for as long as the game runs, one tap opens the screen.
//
// The access code is content, never code: an empty one opens nothing.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Debug {

class DebugShowLogic final : public Engine::CloneComponent<DebugShowLogic, UICore::AUIEntity>,
                             public Engine::UI::IPointerDownHandler {
 public:
  static constexpr float WindowSeconds = 5.0f;
  static constexpr int TapsToAsk = 10;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Update() override;
  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void ClosePasswordEvent();

  bool IsUnlocked() const { return _unlocked; }
  // Game time at which the current window of taps began.
  float WindowStart() const { return _lastCheckTime; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void ShowPassword(bool shown);

  std::string _correctPassword;
  Engine::Ref<Engine::GameObject> _password;
  Engine::Ref<Engine::UI::InputField> _passwordField;
  Engine::Ecs::World* _world = nullptr;
  bool _unlocked = false;
  int _tapped = 0;
  float _lastCheckTime = 0.0f;
};

}  // namespace Modules::QX::Debug

LF_TYPE_NAME(Modules::QX::Debug::DebugShowLogic, "Modules.QX.Debug.DebugShowLogic");
