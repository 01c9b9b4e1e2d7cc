// What a session draws with. The window session holds the GL renderer; a headless run holds the
// null one, so that the app drives both the same way. A renderer draws the running scenes (the
// live camera's view of every mesh renderer and effect) and then the UI over them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

namespace Engine::Render {

// What the last frame cost the GPU side: the draws issued and the triangles they drew.
struct FrameStats {
  int DrawCalls = 0;
  std::int64_t Triangles = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws a frame `size` pixels large into the renderer's own frame buffer; `unscaledDelta`
  // moves the camera blend on.
  virtual void DrawFrame(glm::ivec2 size, float unscaledDelta) = 0;
  // Shows the last frame drawn in the window's frame buffer, `windowSize` pixels large.
  virtual void Present(glm::ivec2 windowSize) = 0;
  // Writes the last frame drawn as a PNG; false (logged) when there is none or writing fails.
  virtual bool WriteScreenshot(const std::filesystem::path& file) = 0;
  virtual bool IsNull() const = 0;
  virtual FrameStats LastFrameStats() const { return {}; }
};

// Headless: draws nothing; a screenshot request is logged and refused.
class NullRenderer final : public Renderer {
 public:
  void DrawFrame(glm::ivec2 /*size*/, float /*unscaledDelta*/) override {}
  void Present(glm::ivec2 /*windowSize*/) override {}
  bool WriteScreenshot(const std::filesystem::path& file) override;
  bool IsNull() const override { return true; }
};

}  // namespace Engine::Render
