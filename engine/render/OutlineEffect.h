// A rim drawn round a scene object to catch the eye: while the effect is enabled, every mesh
// renderer drawn on its object and below it is drawn once more behind itself, a little larger
// and flat in the outline colour, so that a band of that colour shows round its silhouette.
// `FrontDilateShift` (0..1) scales the band's width, which is what a pulse tweens; `BlurShift`
// is kept for content and tweens but softens nothing, the band being solid. Headless it is state
// only.
//
// Content: "Engine.OutlineEffect" with "OutlineColor", "FrontDilateShift" (1), "BlurShift" (1).
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine::Render {

class OutlineEffect final : public CloneComponent<OutlineEffect, Behaviour> {
 public:
  // The band's width, in metres, at a dilate shift of 1.
  static constexpr float MaxWidth = 0.12f;

  OutlineEffect() = default;
  OutlineEffect(const OutlineEffect& other);  // a copy is not drawn until it is enabled itself
  OutlineEffect& operator=(const OutlineEffect&) = delete;
  ~OutlineEffect() override;

  float FrontDilateShift = 1.0f;
  float BlurShift = 1.0f;
  glm::vec4 OutlineColor{1.0f, 0.85f, 0.2f, 1.0f};

  // The band's width now.
  float Width() const;

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

  // The effects between OnEnable and OnDisable, in the order they were enabled.
  static const std::vector<OutlineEffect*>& Enabled();

 private:
  void Unlist();

  bool _listed = false;
};

}  // namespace Engine::Render

LF_TYPE_NAME(Engine::Render::OutlineEffect, "Engine.OutlineEffect");
