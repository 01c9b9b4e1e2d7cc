// The triangles of a UI image: the whole rect, or the part a Filled image's fill amount shows.
// Fills are worked out in the rect's own unit square and then stretched over the rect, so a
// radial fill of one half covers half the rect whatever its shape. Pure geometry, no GL.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/UiBatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Engine::Render {

struct ImageFill {
  UI::ImageType Type = UI::ImageType::Simple;
  UI::FillMethod Method = UI::FillMethod::Radial360;
  float Amount = 1.0f;
  int Origin = 0;  // as Image::GetFillOrigin describes
  bool Clockwise = true;
};

ImageFill FillOf(const UI::Image& image);

// Appends the image's triangles, coloured `color`, all sampling the texel at `uv`.
void AppendImage(UiBatch& batch, const UI::Rect& rect, const ImageFill& fill, glm::vec4 color, glm::vec2 uv,
                 const glm::mat4& transform = glm::mat4{1.0f});

}  // namespace Engine::Render
