// Draws the stick during play: the body appears under the finger when it goes down, the handle
// shows the stick value within its travel, the frame follows the down point in dynamic mode, and
// the body hides when the finger lifts. Outside play the stick is neither shown nor moved.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Joystick {

class JoystickConfig;
class JoystickPanel;
struct JoystickData;

class JoysitckPanelDrawer : public Engine::Ecs::ISystem {
 public:
  // An empty config reads as a new asset's defaults.
  explicit JoysitckPanelDrawer(JoystickConfig* joystickConfig);

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Draw(JoystickPanel& panel, const JoystickData& data) const;
  const JoystickConfig& Config() const;

  Engine::Ecs::Filter* _view = nullptr;
  Engine::Ecs::Filter* _joystick = nullptr;
  Engine::Ecs::Filter* _gameplay = nullptr;
  Engine::Ecs::Filter* _up = nullptr;
  Engine::Ecs::Filter* _down = nullptr;
  Engine::Ecs::Filter* _hold = nullptr;
  Engine::Ecs::World* _world = nullptr;
  JoystickConfig* _joystickConfig = nullptr;
};

}  // namespace Modules::Joystick

LF_TYPE_NAME(Modules::Joystick::JoysitckPanelDrawer, "Modules.Joystick.JoysitckPanelDrawer");
