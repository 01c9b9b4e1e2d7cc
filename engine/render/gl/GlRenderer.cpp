// The GL renderer's frame.
#include "engine/render/gl/GlRenderer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Screen.h"

namespace Engine::Render::Gl {

// Draws each frame from one camera pose: the target is bound and cleared, the scene is gathered
// and drawn, then the UI is collected with the same pose and drawn on top. Create hands out a
// renderer once both passes are set up without a GL error, and goes on without a font. DrawFrame
// leaves its result in the off-window target, where Present and ReadFrame find it later;
// _drewFrame tells ReadFrame whether that result counts.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error, const std::filesystem::path& fontFile) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->_scene.Init(error) || !renderer->_ui.Init(error)) return nullptr;
  std::string fontError;
  if (!renderer->_font.Load(fontFile, fontError)) Log::Error("Renderer: " + fontError + "; labels are not drawn");
  if (const GLenum status = glGetError(); status != GL_NO_ERROR) {
    error = fmt::format("OpenGL error 0x{:x} while setting up", status);
    return nullptr;
  }
  return renderer;
}

void GlRenderer::DrawFrame(glm::ivec2 size, float unscaledDelta) {
  if (size.x <= 0 || size.y <= 0) return;  // a minimised window: the last frame stays
  if (!_target.Bind(size)) {
    // Logged at the first failure in a row; a bind that works clears the flag, so a later failure
    // is logged again.
    if (!_targetFailed) Log::Error(fmt::format("Renderer: no {}x{} frame buffer; nothing drawn", size.x, size.y));
    _targetFailed = true;
    _drewFrame = false;
    return;
  }
  _targetFailed = false;
  const RenderSettingsValues& settings = RenderSettings::Current();
  // glClear obeys the depth mask: with depth writes off, the last frame's depths would stay.
  glDepthMask(GL_TRUE);
  glClearColor(settings.BackgroundColor.r, settings.BackgroundColor.g, settings.BackgroundColor.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const CameraPose& pose = _camera.Update(unscaledDelta);
  _drawList.Collect(pose, static_cast<float>(size.y));
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  // Zeroed first, because the scene pass adds its draws to what is there.
  _stats = FrameStats{};
  _scene.Draw(_drawList, ViewMatrix(pose), ProjectionMatrix(pose, aspect), settings, _stats);

  _uiCollector.Collect(_uiBatch, _font, pose, aspect);
  _ui.Draw(_uiBatch, _font, UI::Screen::Size(), _stats);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  _drewFrame = true;
}

void GlRenderer::Present(glm::ivec2 windowSize) { _target.BlitToWindow(windowSize); }

glm::ivec2 GlRenderer::ReadFrame(std::vector<std::uint8_t>& rgba) const {
  if (!_drewFrame) {
    rgba.clear();
    return glm::ivec2{0};
  }
  _target.ReadPixels(rgba);
  return _target.Size();
}

bool GlRenderer::WriteScreenshot(const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgba;
  const glm::ivec2 size = ReadFrame(rgba);
  std::string error;
  // ReadFrame gives a zero size before the first frame and after a failed target bind.
  if (size.x == 0) {
    error = "no frame has been drawn yet";
  } else if (WritePng(file, size.x, size.y, rgba, true, error)) {
    Log::Info(fmt::format("Screenshot written to {}", file.string()));
    return true;
  }
  Log::Error(fmt::format("Screenshot {} not written: {}", file.string(), error));
  return false;
}

}  // namespace Engine::Render::Gl
