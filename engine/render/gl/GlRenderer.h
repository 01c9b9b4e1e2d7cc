// The OpenGL renderer of a window session (OpenGL 3.3 core or GLES 3.0, loaded by epoxy; the
// caller makes the context current first and keeps it for the renderer's life). A frame:
// the camera rig moves on, the scene is gathered and drawn with fog and the sun, then the UI
// batch over it, all into the off-window frame target.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CameraRig.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiCollector.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlScenePass.h"
#include "engine/render/gl/GlUiPass.h"

namespace Engine::Render::Gl {

class GlRenderer final : public Renderer {
 public:
  // Builds the shaders and buffers and loads the font; null, with the reason in `error`, when
  // the context cannot run them. A missing font only leaves labels out (logged).
  static std::unique_ptr<GlRenderer> Create(std::string& error,
                                            const std::filesystem::path& fontFile = DefaultFontPath);

  void DrawFrame(glm::ivec2 size, float unscaledDelta) override;
  void Present(glm::ivec2 windowSize) override;
  bool WriteScreenshot(const std::filesystem::path& file) override;
  bool IsNull() const override { return false; }
  FrameStats LastFrameStats() const override { return _stats; }

  // The last frame's pixels, RGBA rows from the bottom up (tests and screenshots).
  glm::ivec2 ReadFrame(std::vector<std::uint8_t>& rgba) const;
  const CameraRig& Camera() const { return _camera; }
  const DrawList& LastDrawList() const { return _drawList; }
  const UiBatch& LastUiBatch() const { return _uiBatch; }

 private:
  GlRenderer() = default;

  GlFrameTarget _target;
  GlScenePass _scene;
  GlUiPass _ui;
  Font _font;
  CameraRig _camera;
  DrawList _drawList;
  UiBatch _uiBatch;
  UiCollector _uiCollector;
  FrameStats _stats;
  bool _drewFrame = false;
  bool _targetFailed = false;  // reported once until it works again
};

}  // namespace Engine::Render::Gl
