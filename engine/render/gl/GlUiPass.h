// The UI pass: the font atlas as a texture (uploaded again when new glyphs were baked) and the
// frame's UI batch drawn in one go over the 3D picture, blended, without depth.
#pragma once

#include <cstdint>
#include <string>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiBatch.h"

namespace Engine::Render::Gl {

class GlUiPass {
 public:
  GlUiPass() = default;
  ~GlUiPass();
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;

  bool Init(std::string& error);
  // `screenSize` is the UI's screen in its own pixels; it covers the whole frame.
  // Adds its draws to `stats`.
  void Draw(const UiBatch& batch, const Font& font, glm::vec2 screenSize, FrameStats& stats);

 private:
  void UploadAtlas(const Font& font);

  GLuint _program = 0;
  GLuint _vertexArray = 0;
  GLuint _vertices = 0;
  GLuint _atlas = 0;
  std::size_t _capacity = 0;  // vertices the buffer holds
  std::uint64_t _atlasVersion = 0;
  GLint _screenSizeLocation = -1;
  GLint _atlasLocation = -1;
};

}  // namespace Engine::Render::Gl
