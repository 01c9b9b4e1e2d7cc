// Counting the taps and checking the code.
#include "game/screens/debug/DebugShowLogic.h"

#include "engine/core/Time.h"
#include "game/screens/debug/DebugScreen.h"

namespace Modules::QX::Debug {

// Counts taps on a spot and leads from them to a code panel and on to the debug screen.
// OnPointerDown counts and shows the panel, while Update restarts the count for each window and
// compares the typed text every frame, so no confirm button is needed. Init starts the first
// window.
void DebugShowLogic::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  _world = &world;
  _lastCheckTime = Engine::Time::Time();
}

void DebugShowLogic::Update() {
  const float now = Engine::Time::Time();
  // Windows follow the clock, not the first tap: nine taps at the end of one and one in the next
  // do not add up to ten.
  if (now - _lastCheckTime >= WindowSeconds) {
    _tapped = 0;
    _lastCheckTime = now;
  }
  Engine::GameObject* panel = _password.Get();
  Engine::UI::InputField* field = _passwordField.Get();
  if (panel == nullptr || field == nullptr || !panel->IsActiveSelf()) return;
  if (_correctPassword.empty() || field->GetText() != _correctPassword) return;
  if (_world != nullptr) DebugScreen::OpenScreen(*_world);
  // Clearing the field and hiding the panel keep the next Update from matching the same text
  // again.
  field->SetText("");
  ShowPassword(false);
  _unlocked = true;
}

void DebugShowLogic::OnPointerDown(const Engine::UI::PointerEventData& /*data*/) {
  ++_tapped;
  if (_unlocked) {
    if (_world != nullptr) DebugScreen::OpenScreen(*_world);
  } else if (_tapped >= TapsToAsk) {
    ShowPassword(true);
  }
}

void DebugShowLogic::ClosePasswordEvent() { ShowPassword(false); }

void DebugShowLogic::ShowPassword(bool shown) {
  if (Engine::GameObject* panel = _password.Get()) panel->SetActive(shown);
}

void DebugShowLogic::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_correctPassword", _correctPassword, Engine::Optional);
  visitor.Field("_password", _password, Engine::Optional);
  visitor.Field("_passwordField", _passwordField, Engine::Optional);
}

}  // namespace Modules::QX::Debug
