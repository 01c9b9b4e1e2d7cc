// The UI batch's triangles.
#include "engine/render/UiBatch.h"

namespace Engine::Render {

namespace {
// Transforms vertices as they are added and appends them in drawing order, a quad as two
// triangles. Clip runs are kept beside them as start indices, so a clip has to be set before the
// vertices it covers.
UiVertex Moved(const glm::mat4& transform, UiVertex vertex) {
  vertex.Position = glm::vec2(transform * glm::vec4(vertex.Position, 0.0f, 1.0f));
  return vertex;
}
}  // namespace

void UiBatch::AddTriangle(const glm::mat4& transform, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  _vertices.push_back(Moved(transform, a));
  _vertices.push_back(Moved(transform, b));
  _vertices.push_back(Moved(transform, c));
}

void UiBatch::AddQuad(const glm::mat4& transform, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                      glm::vec4 color) {
  const UiVertex lowerLeft{min, uvMin, color};
  const UiVertex lowerRight{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
  const UiVertex upperRight{max, uvMax, color};
  const UiVertex upperLeft{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
  // Both triangles share the diagonal from lower-left to upper-right and wind the same way.
  AddTriangle(transform, lowerLeft, lowerRight, upperRight);
  AddTriangle(transform, lowerLeft, upperRight, upperLeft);
}

// Two clip changes in a row at vertex 6 leave one run, with the later values.
void UiBatch::StartRun(const UiClip& run) {
  // A run that has drawn nothing yet is replaced rather than kept empty.
  if (!_clips.empty() && _clips.back().First == run.First) {
    _clips.back() = run;
  } else {
    _clips.push_back(run);
  }
}

}  // namespace Engine::Render
