// The scene-wide look: fog, the sun (one directional light), ambient light and the colour behind
// everything. The game turns the fog on in the lobby and off for play; a scene's
// SceneRenderSettings object sets the starting values. Plain state, so it exists headless too.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine::Render {

struct RenderSettingsValues {
  bool Fog = false;
  glm::vec4 FogColor{0.5f, 0.5f, 0.5f, 1.0f};
  // Linear fog between these distances from the camera, in metres.
  float FogStartDistance = 0.0f;
  float FogEndDistance = 300.0f;
  glm::vec4 AmbientLight{0.4f, 0.4f, 0.45f, 1.0f};
  // The direction the light travels; the default comes in from above, front and left.
  glm::vec3 LightDirection{0.32f, -0.77f, 0.55f};
  glm::vec4 LightColor{1.0f, 0.96f, 0.9f, 1.0f};
  glm::vec4 BackgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  friend bool operator==(const RenderSettingsValues&, const RenderSettingsValues&) = default;
};

class RenderSettings {
 public:
  static RenderSettingsValues& Current();
  static void Reset() { Current() = RenderSettingsValues{}; }

  static bool GetFog() { return Current().Fog; }
  static void SetFog(bool fog) { Current().Fog = fog; }
};

}  // namespace Engine::Render
