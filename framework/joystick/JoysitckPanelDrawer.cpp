// Moving the stick's pieces from the joystick's state.
#include "framework/joystick/JoysitckPanelDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/input/Components.h"
#include "framework/joystick/Components.h"
#include "framework/joystick/JoystickConfig.h"
#include "framework/joystick/JoystickPanel.h"
#include "framework/states/Components.h"

namespace Modules::Joystick {

// Copies the joystick's state onto the linked panels while a gameplay state entity exists. Init
// builds the filters, Run pairs each panel with the JoystickData, and Draw applies the tap markers
// and the stick value to the panel's pieces. It only reads the components and writes to the UI, so
// what it draws is as fresh as the last run of the tap tracker and the joystick system.
JoysitckPanelDrawer::JoysitckPanelDrawer(JoystickConfig* joystickConfig) : _joystickConfig(joystickConfig) {}

const JoystickConfig& JoysitckPanelDrawer::Config() const {
  return ConfigOrDefaults(_joystickConfig);
}

void JoysitckPanelDrawer::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _view = &_world->Filter<JoystickPanelView>().End();
  _joystick = &_world->Filter<JoystickData>().End();
  _gameplay = &_world->Filter<States::GamePlayState>().End();
  _up = &_world->Filter<UserInput::OnScreenTapUp>().End();
  _down = &_world->Filter<UserInput::OnScreenTapDown>().End();
  _hold = &_world->Filter<UserInput::OnScreenHold>().End();
}

void JoysitckPanelDrawer::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_view->GetEntitiesCount() == 0 || _gameplay->GetEntitiesCount() == 0) return;
  auto& views = _world->GetPool<JoystickPanelView>();
  auto& joysticks = _world->GetPool<JoystickData>();
  for (const Engine::Ecs::Entity view : *_view) {
    JoystickPanel* panel = views.Get(view).View.Get();
    // The screen's entity can outlive the link to its panel, so an empty link is skipped.
    if (panel == nullptr) continue;
    for (const Engine::Ecs::Entity joystick : *_joystick) Draw(*panel, joysticks.Get(joystick));
  }
}

void JoysitckPanelDrawer::Draw(JoystickPanel& panel, const JoystickData& data) const {
  const JoystickConfig& config = Config();
  Engine::GameObject* body = panel.JoystickBody.Get();
  if (_down->GetEntitiesCount() > 0) panel.SwitchJoystickBody(true);
  // A finger already down when play began gets its stick at its first held frame.
  if (_hold->GetEntitiesCount() > 0 && body != nullptr && !body->IsActiveSelf()) panel.SwitchJoystickBody(true);
  if (Engine::UI::RectTransform* handle = panel.Handle.Get()) {
    // With HandleRange 0.5 and Radius 128, a full input of 1 puts the handle 64 units from its
    // anchor.
    handle->SetAnchoredPosition(data.Input * (config.HandleRange * config.Radius));
  }
  // Showing the body put the frame under the pointer; in dynamic mode the down point, which may
  // have trailed the finger since, overrides that.
  if (config.isDynamic) panel.MoveFrame(data.BodyPosition);
  // Comes last so that a press and a release marked in the same run end with the body hidden.
  if (_up->GetEntitiesCount() > 0 && body != nullptr) body->SetActive(false);
}

}  // namespace Modules::Joystick
