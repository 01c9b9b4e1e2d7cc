// Image fills. A radial fill is a fan from its centre (the middle of the square, of an edge or
// a corner) over the points where the square's outline is met by the sweep: its start, the
// corners passed on the way, its end. The region is star-shaped about the centre, so a fan
// covers it even past half a turn.
#include "engine/render/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace Engine::Render {

namespace {

using UI::FillMethod;
using UI::ImageType;

struct Sweep {
  glm::vec2 Centre{0.5f};
  float StartDegrees = 0.0f;
  float Degrees = 0.0f;  // signed: negative turns clockwise
};

// The radial fills' centres and starts. `low` is the counter-clockwise end of the region a full
// fill covers, seen from its centre.
Sweep RadialSweep(FillMethod method, int origin, bool clockwise, float amount) {
  Sweep sweep;
  float low = 0.0f;
  float range = 360.0f;
  const int o = ((origin % 4) + 4) % 4;
  if (method == FillMethod::Radial90) {
    static constexpr std::array<glm::vec2, 4> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    static constexpr std::array<float, 4> Lows{0.0f, 270.0f, 180.0f, 90.0f};
    sweep.Centre = Corners[static_cast<std::size_t>(o)];
    low = Lows[static_cast<std::size_t>(o)];
    range = 90.0f;
  } else if (method == FillMethod::Radial180) {
    static constexpr std::array<glm::vec2, 4> Edges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    static constexpr std::array<float, 4> Lows{0.0f, 270.0f, 180.0f, 90.0f};
    sweep.Centre = Edges[static_cast<std::size_t>(o)];
    low = Lows[static_cast<std::size_t>(o)];
    range = 180.0f;
  } else {
    // A full turn starts at the origin's side and may run either way.
    static constexpr std::array<float, 4> Starts{270.0f, 0.0f, 90.0f, 180.0f};
    sweep.StartDegrees = Starts[static_cast<std::size_t>(o)];
    sweep.Degrees = (clockwise ? -360.0f : 360.0f) * amount;
    return sweep;
  }
  sweep.StartDegrees = clockwise ? low + range : low;
  sweep.Degrees = (clockwise ? -range : range) * amount;
  return sweep;
}

glm::vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

// Where a ray from `centre` (inside or on the unit square) along `direction` leaves the square.
glm::vec2 ExitPoint(glm::vec2 centre, glm::vec2 direction) {
  float t = 4.0f;  // longer than any path inside the square
  for (int axis = 0; axis < 2; ++axis) {
    if (direction[axis] > 1e-6f) t = std::min(t, (1.0f - centre[axis]) / direction[axis]);
    if (direction[axis] < -1e-6f) t = std::min(t, -centre[axis] / direction[axis]);
  }
  return centre + direction * t;
}

// How far along the sweep (in degrees, 0 to 360) a point lies, seen from the centre.
float SweptTo(const Sweep& sweep, glm::vec2 point) {
  const glm::vec2 offset = point - sweep.Centre;
  const float angle = glm::degrees(std::atan2(offset.y, offset.x));
  const float along = sweep.Degrees < 0.0f ? sweep.StartDegrees - angle : angle - sweep.StartDegrees;
  return std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
}

// At most: start, four corners, end.
struct Outline {
  std::array<glm::vec2, 6> Points{};
  std::size_t Count = 0;
};

Outline RadialOutline(const Sweep& sweep) {
  Outline outline;
  const float total = std::abs(sweep.Degrees);
  outline.Points[outline.Count++] = ExitPoint(sweep.Centre, Direction(sweep.StartDegrees));
  std::array<std::pair<float, glm::vec2>, 4> passed{};
  std::size_t passedCount = 0;
  for (const glm::vec2 corner : {glm::vec2{0, 0}, glm::vec2{1, 0}, glm::vec2{1, 1}, glm::vec2{0, 1}}) {
    if (corner == sweep.Centre) continue;
    const float along = SweptTo(sweep, corner);
    if (along > 0.0f && along < total) passed[passedCount++] = {along, corner};
  }
  std::sort(passed.begin(), passed.begin() + static_cast<std::ptrdiff_t>(passedCount),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < passedCount; ++i) outline.Points[outline.Count++] = passed[i].second;
  outline.Points[outline.Count++] = ExitPoint(sweep.Centre, Direction(sweep.StartDegrees + sweep.Degrees));
  return outline;
}

}  // namespace

ImageFill FillOf(const UI::Image& image) {
  return ImageFill{image.GetType(), image.GetFillMethod(), image.GetFillAmount(), image.GetFillOrigin(),
                   image.GetFillClockwise()};
}

void AppendImage(UiBatch& batch, const UI::Rect& rect, const ImageFill& fill, glm::vec4 color, glm::vec2 uv,
                 const glm::mat4& transform) {
  const auto place = [&](glm::vec2 unit) { return UiVertex{rect.Min + unit * rect.Size, uv, color}; };
  const float amount = std::clamp(fill.Amount, 0.0f, 1.0f);
  if (fill.Type != ImageType::Filled || amount >= 1.0f) {
    batch.AddQuad(transform, rect.Min, rect.Max(), uv, uv, color);
    return;
  }
  if (amount <= 0.0f) return;
  if (fill.Method == FillMethod::Horizontal || fill.Method == FillMethod::Vertical) {
    const int axis = fill.Method == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 low{0.0f}, high{1.0f};
    if (fill.Origin == 1) {
      low[axis] = 1.0f - amount;
    } else {
      high[axis] = amount;
    }
    batch.AddQuad(transform, place(low).Position, place(high).Position, uv, uv, color);
    return;
  }
  const Sweep sweep = RadialSweep(fill.Method, fill.Origin, fill.Clockwise, amount);
  const Outline outline = RadialOutline(sweep);
  const UiVertex centre = place(sweep.Centre);
  for (std::size_t i = 1; i < outline.Count; ++i) {
    batch.AddTriangle(transform, centre, place(outline.Points[i - 1]), place(outline.Points[i]));
  }
}

}  // namespace Engine::Render
