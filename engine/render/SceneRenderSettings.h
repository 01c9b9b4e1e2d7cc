// A scene's starting render settings, as content gives them: when the object wakes, its values
// become the current RenderSettings (the game changes them from there, the fog above all).
//
// Content: "Engine.RenderSettings" with "fog", "fogColor", "fogStartDistance",
// "fogEndDistance", "ambientLight", "lightDirection", "lightColor", "backgroundColor"; each
// key left out keeps the default of RenderSettingsValues.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/render/RenderSettings.h"

namespace Engine::Render {

class SceneRenderSettings final : public CloneComponent<SceneRenderSettings, Behaviour> {
 public:
  RenderSettingsValues Values;

  void Awake() override;
  void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine::Render

LF_TYPE_NAME(Engine::Render::SceneRenderSettings, "Engine.RenderSettings");
