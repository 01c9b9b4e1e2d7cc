// Turns a drag of the finger anywhere on the screen into the stick value in JoystickData. The
// value is measured from where the finger went down, in units of the configured radius; in
// dynamic mode that point follows the finger once the drag passes the threshold. It runs in
// every game state: only the drawing of the stick waits for play.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Joystick {

class JoystickConfig;

class JoystickSystem : public Engine::Ecs::ISystem {
 public:
  // An empty config reads as a new asset's defaults.
  explicit JoystickSystem(JoystickConfig* joystickConfig);

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // The axis values: snapped where the config asks for it, else the raw stick value.
  float Horizontal() const;
  float Vertical() const;
  glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

 private:
  enum class Axis { Horizontal, Vertical };

  void Drag(glm::vec2 pointer);
  // Zeroes the axis that the config leaves out.
  void FormatInput();
  float SnapFloat(float value, Axis axis) const;
  const JoystickConfig& Config() const;

  Engine::Ecs::Filter* _up = nullptr;
  Engine::Ecs::Filter* _down = nullptr;
  Engine::Ecs::Filter* _hold = nullptr;
  Engine::Ecs::World* _world = nullptr;
  JoystickConfig* _joystickConfig = nullptr;
  Engine::Ecs::PackedEntity _joystickData;
  // The raw stick value; only a release clears it.
  glm::vec2 _input{0.0f};
  // The down point in screen pixels; only a press resets it (and dynamic mode drags it).
  glm::vec3 _downPosition{0.0f};
};

}  // namespace Modules::Joystick

LF_TYPE_NAME(Modules::Joystick::JoystickSystem, "Modules.Joystick.JoystickSystem");
