// The stick value from the finger's drag.
#include "framework/joystick/JoystickSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/EventSystem.h"
#include "framework/input/Components.h"
#include "framework/joystick/Components.h"
#include "framework/joystick/JoystickConfig.h"

namespace Modules::Joystick {

namespace {

// Below this length a drag has no direction.
constexpr float kMinDirectionLength = 0.00001f;

// Sectors of the snapped stick, in degrees from straight up: the horizontal axis is 0 within
// 22.5 degrees of the vertical, the vertical axis is 0 within 22.5 degrees of the horizontal,
// so the diagonals between give both axes.
constexpr float kHorizontalDeadBelow = 22.5f;
// The angle is unsigned and straight down reads 180, so this is 180 - 22.5.
constexpr float kHorizontalDeadAbove = 157.5f;
// The band around the horizontal runs from 90 - 22.5 to 90 + 22.5.
constexpr float kVerticalDeadAbove = 67.5f;
constexpr float kVerticalDeadBelow = 112.5f;

constexpr float kRadToDeg = 57.29578f;

// The unsigned angle between two vectors in degrees; 0 when either has no length.
float AngleDegrees(glm::vec2 from, glm::vec2 to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1, where acos returns NaN.
  const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * kRadToDeg;
}

// Zero would give -1, which is why SnapFloat returns early for it.
float Sign(float value) { return value > 0.0f ? 1.0f : -1.0f; }

}  // namespace

JoystickSystem::JoystickSystem(JoystickConfig* joystickConfig) : _joystickConfig(joystickConfig) {}

const JoystickConfig& JoystickSystem::Config() const {
  return ConfigOrDefaults(_joystickConfig);
}

void JoystickSystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _up = &_world->Filter<UserInput::OnScreenTapUp>().End();
  _down = &_world->Filter<UserInput::OnScreenTapDown>().End();
  _hold = &_world->Filter<UserInput::OnScreenHold>().End();
  const Engine::Ecs::Entity data = _world->NewEntity();
  _world->GetPool<JoystickData>().Add(data);
  // Kept packed so that Run can tell when the entity is gone and skip the write.
  _joystickData = _world->PackEntity(data);
  if (_joystickConfig == nullptr) Engine::Log::Warning("JoystickSystem has no JoystickConfig; using the defaults");
}

void JoystickSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  const bool down = _down->GetEntitiesCount() > 0;
  // Cleared before the drag is read, so a press or hold in the same run can still set its own
  // value.
  if (_up->GetEntitiesCount() > 0) _input = glm::vec2(0.0f);
  if (down || _hold->GetEntitiesCount() > 0) {
    const glm::vec2 pointer = Engine::UI::EventSystem::Current().GetPointerPosition();
    // Set before Drag measures from it, so the first run of a press gives a zero input.
    if (down) _downPosition = glm::vec3(pointer, 0.0f);
    Drag(pointer);
  }

  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (!_world->Unpack(_joystickData, entity)) return;
  JoystickData& data = _world->GetPool<JoystickData>().Get(entity);
  const glm::vec2 input = Direction();
  // Needs the old Input, so it comes before the overwrite: going from 0.2 to 0.5 gives -0.3.
  data.InputDelta = data.Input - input;
  data.Input = input;
  data.BodyPosition = glm::vec2(_downPosition);
}

void JoystickSystem::Drag(glm::vec2 pointer) {
  const JoystickConfig& config = Config();
  // With Radius 128, a finger 64 pixels to the right of the down point gives x = 0.5.
  _input = (pointer - glm::vec2(_downPosition)) / config.Radius;
  FormatInput();
  const float magnitude = glm::length(_input);
  const glm::vec2 normalised = magnitude > kMinDirectionLength ? _input / magnitude : glm::vec2(0.0f);
  if (config.isDynamic && magnitude > config.MoveThreshold) {
    // With MoveThreshold 1 and Radius 128, a drag of 192 pixels has magnitude 1.5, so the down
    // point moves 64 pixels and the finger is 128 away again. FormatInput has already run, so the
    // point does not follow along an axis that the config leaves out.
    const glm::vec2 follow = normalised * (magnitude - config.MoveThreshold) * config.Radius;
    _downPosition.x += follow.x;
    _downPosition.y += follow.y;
  }
  // Tests the magnitude from before the down point moved. An input exactly at DeadZone counts as
  // zero, and one longer than 1 keeps its direction at length 1.
  if (magnitude <= config.DeadZone) {
    _input = glm::vec2(0.0f);
  } else if (magnitude > 1.0f) {
    _input = normalised;
  }
}

void JoystickSystem::FormatInput() {
  switch (Config().axisOptions) {
    case AxisOptions::Horizontal: _input.y = 0.0f; break;
    case AxisOptions::Vertical: _input.x = 0.0f; break;
    case AxisOptions::Both: break;
  }
}

float JoystickSystem::Horizontal() const { return Config().SnapX ? SnapFloat(_input.x, Axis::Horizontal) : _input.x; }

float JoystickSystem::Vertical() const { return Config().SnapY ? SnapFloat(_input.y, Axis::Vertical) : _input.y; }

// Snaps by the direction of the whole stick, not by this axis alone. An input of (0.3, 0.9) lies
// about 18 degrees from up, so the horizontal axis gives 0 and the vertical gives 1; (0.6, 0.6)
// lies at 45 degrees and gives 1 on both.
float JoystickSystem::SnapFloat(float value, Axis axis) const {
  if (value == 0.0f) return 0.0f;
  // With a single axis in use the other is already zero, so there are no sectors to choose between
  // and the sign is enough.
  if (Config().axisOptions != AxisOptions::Both) return Sign(value);
  const float angle = AngleDegrees(_input, glm::vec2(0.0f, 1.0f));
  if (axis == Axis::Horizontal) {
    return angle < kHorizontalDeadBelow || angle > kHorizontalDeadAbove ? 0.0f : Sign(value);
  }
  return angle > kVerticalDeadAbove && angle < kVerticalDeadBelow ? 0.0f : Sign(value);
}

}  // namespace Modules::Joystick
