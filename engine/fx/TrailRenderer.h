// A trail behind a moving object (arrows): the recent positions of its object, newest last,
// each kept for Time seconds. While Emitting, the late phase of each frame adds the object's
// position once it has moved MinVertexDistance from the newest point; Clear() forgets them all,
// so that a pooled arrow reused elsewhere draws no streak across the scene.
#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Engine::Fx {

class TrailRenderer : public CloneComponent<TrailRenderer, Component> {
 public:
  static constexpr std::size_t MaxPoints = 64;  // older points give way to new ones

  float Time = 5.0f;  // seconds a point stays
  float MinVertexDistance = 0.1f;
  bool Emitting = true;

  TrailRenderer();
  TrailRenderer(const TrailRenderer& other);  // a copy starts without points
  TrailRenderer& operator=(const TrailRenderer&) = delete;
  ~TrailRenderer() override;

  void Clear() { _count = 0; }
  std::size_t GetPositionCount() const { return _count; }
  glm::vec3 GetPosition(std::size_t index) const;  // 0 is the oldest

  // Drops expired points and adds the object's position (the late-phase hook calls it).
  void Record(float now);

  void VisitFields(FieldVisitor& v) override;

 private:
  struct Point {
    glm::vec3 Position{0.0f};
    float Born = 0.0f;
  };
  const Point& At(std::size_t index) const { return _points[(_first + index) % MaxPoints]; }

  std::array<Point, MaxPoints> _points{};
  std::size_t _first = 0;
  std::size_t _count = 0;
};

}  // namespace Engine::Fx

LF_TYPE_NAME(Engine::Fx::TrailRenderer, "Engine.TrailRenderer");
