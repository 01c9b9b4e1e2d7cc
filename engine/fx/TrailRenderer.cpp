// The point history of trails.
#include "engine/fx/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/fx/Effects.h"

namespace Engine::Fx {

// Joins even when not Emitting, because Record also expires old points.
TrailRenderer::TrailRenderer() { Detail::Trails().Add(this); }

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : CloneComponent(other), Time(other.Time), MinVertexDistance(other.MinVertexDistance), Emitting(other.Emitting) {
  Detail::Trails().Add(this);
}

TrailRenderer::~TrailRenderer() { Detail::Trails().Remove(this); }

void TrailRenderer::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  v.Field("Time", Time, Optional);
  v.Field("MinVertexDistance", MinVertexDistance, Optional);
  v.Field("Emitting", Emitting, Optional);
}

glm::vec3 TrailRenderer::GetPosition(std::size_t index) const {
  return index < _count ? At(index).Position : glm::vec3{0.0f};
}

void TrailRenderer::Record(float now) {
  // Points are stored oldest first, so the loop can stop at the first one still young enough. It
  // runs before the Emitting check, so a trail that stops emitting still fades out.
  while (_count > 0 && now - At(0).Born > Time) {
    _first = (_first + 1) % MaxPoints;
    --_count;
  }
  const Transform* transform = GetTransform();
  if (!Emitting || transform == nullptr) return;
  const glm::vec3 position = transform->GetPosition();
  if (_count > 0) {
    const glm::vec3 offset = position - At(_count - 1).Position;
    // Compares squared lengths, which needs no square root: at 0.1, a move of 0.06 gives 0.0036 <
    // 0.01 and is skipped.
    if (glm::dot(offset, offset) < MinVertexDistance * MinVertexDistance) return;
  }
  // A full ring drops its oldest point: _first 2 becomes 3, and the write below lands on (3 + 63)
  // % 64 = 2, the slot just vacated.
  if (_count == MaxPoints) {
    _first = (_first + 1) % MaxPoints;
    --_count;
  }
  _points[(_first + _count) % MaxPoints] = Point{position, now};
  ++_count;
}

}  // namespace Engine::Fx
