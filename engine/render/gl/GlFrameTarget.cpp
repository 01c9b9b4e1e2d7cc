// The off-window frame buffer.
#include "engine/render/gl/GlFrameTarget.h"

namespace Engine::Render::Gl {

// Holds one framebuffer with a colour and a joint depth-stencil renderbuffer, remade together when
// the asked size changes. Bind has to succeed before there is a frame to copy to the window or
// read back. The destructor, a resize and a failed build share Release, so the GL context must
// still be current when a target that holds buffers is destroyed.
GlFrameTarget::~GlFrameTarget() { Release(); }

// Zeroed names and size make HasFrame false and force the next Bind to build anew.
void GlFrameTarget::Release() {
  if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
  if (_color != 0) glDeleteRenderbuffers(1, &_color);
  if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
  _framebuffer = _color = _depth = 0;
  _size = glm::ivec2{0};
}

bool GlFrameTarget::Bind(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return false;
  if (size != _size || _framebuffer == 0) {
    Release();
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_color);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    // Release leaves the size at zero, so the next Bind tries again instead of taking these
    // buffers as made.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      Release();
      return false;
    }
    _size = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.x, _size.y);
  return true;
}

void GlFrameTarget::BlitToWindow(glm::ivec2 windowSize) const {
  if (!HasFrame()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const GLenum filter = windowSize == _size ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::ReadPixels(std::vector<std::uint8_t>& rgba) const {
  // Four bytes a pixel: 640 by 480 gives 1,228,800. With no frame the size is zero and the vector
  // ends empty.
  rgba.assign(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) * 4, 0);
  if (!HasFrame()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace Engine::Render::Gl
