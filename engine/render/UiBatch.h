// The UI's 2D batch: coloured, textured triangles in screen pixels (origin bottom-left), in the
// order they are drawn, all sampling one texture (the font atlas, which keeps a white patch for
// plain colour). A frame refills it; its capacity stays, so steady frames do not allocate.
// Scroll views clip what they hold: the batch keeps runs of vertices, each drawn either whole
// or only inside its clip rectangle (screen pixels).
#pragma once

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine::Render {

struct UiVertex {
  glm::vec2 Position{0.0f};
  glm::vec2 Uv{0.0f};
  glm::vec4 Color{1.0f};
};

// Vertices from First on (to the next run) are drawn only inside [Min, Max] when Clipped.
struct UiClip {
  std::size_t First = 0;
  bool Clipped = false;
  glm::vec2 Min{0.0f};
  glm::vec2 Max{0.0f};
};

class UiBatch {
 public:
  void Clear() {
    _vertices.clear();
    _clips.clear();
  }
  // From the next vertex on, draw inside [min, max]; ClearClip draws whole again. Before the
  // first call everything is drawn whole.
  void SetClip(glm::vec2 min, glm::vec2 max) { StartRun({_vertices.size(), true, min, max}); }
  void ClearClip() { StartRun({_vertices.size(), false, glm::vec2(0.0f), glm::vec2(0.0f)}); }
  const std::vector<UiClip>& Clips() const { return _clips; }
  // Positions go through `transform` (rotations of UI objects, which are for drawing only).
  void AddTriangle(const glm::mat4& transform, const UiVertex& a, const UiVertex& b, const UiVertex& c);
  // Corners in order round the quad: lower-left, lower-right, upper-right, upper-left.
  void AddQuad(const glm::mat4& transform, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
               glm::vec4 color);

  const std::vector<UiVertex>& Vertices() const { return _vertices; }
  std::size_t TriangleCount() const { return _vertices.size() / 3; }

 private:
  void StartRun(const UiClip& run);

  std::vector<UiVertex> _vertices;
  std::vector<UiClip> _clips;
};

}  // namespace Engine::Render
