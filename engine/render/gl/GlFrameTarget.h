// The frame buffer every frame is drawn into: colour and depth, off the window. Drawing off the
// window keeps the last frame readable at any time (a screenshot after the last frame, tests
// without a visible window); presenting copies it to the window.
#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace Engine::Render::Gl {

class GlFrameTarget {
 public:
  GlFrameTarget() = default;
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // (Re)makes the buffers when the size changed, and binds the target for drawing. False when
  // the driver refuses the buffers.
  bool Bind(glm::ivec2 size);
  glm::ivec2 Size() const { return _size; }
  bool HasFrame() const { return _framebuffer != 0 && _size.x > 0; }
  // Copies the frame into the window's frame buffer, stretched to `windowSize`.
  void BlitToWindow(glm::ivec2 windowSize) const;
  // RGBA rows from the bottom up.
  void ReadPixels(std::vector<std::uint8_t>& rgba) const;

 private:
  void Release();

  GLuint _framebuffer = 0;
  GLuint _color = 0;
  GLuint _depth = 0;
  glm::ivec2 _size{0};
};

}  // namespace Engine::Render::Gl
