// Gathering the 3D scene into draw items.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/fx/Effects.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"

namespace Engine::Render {

namespace {

// An effect has no look of its own in content: sparks are warm, trails pale, both fading.
constexpr float SparkSize = 0.15f;
constexpr float SparkStartRadius = 0.2f;
constexpr float SparkSpread = 1.2f;  // metres the sparks travel over one cycle
constexpr glm::vec4 TrailColor{1.0f, 1.0f, 0.85f, 0.7f};
constexpr float TrailWidth = 0.05f;

// Spread over a sphere: the corners of a cube and the ends of the axes, mixed so that any
// count taken from the front still looks round.
constexpr std::array<glm::vec3, DrawList::SparkCount> SparkDirections{{
    {0.577f, 0.577f, 0.577f}, {-0.577f, -0.577f, -0.577f}, {0.0f, 1.0f, 0.0f}, {-0.577f, 0.577f, 0.577f},
    {0.577f, -0.577f, -0.577f}, {1.0f, 0.0f, 0.0f}, {-0.577f, 0.577f, -0.577f}, {0.0f, 0.0f, -1.0f}}};

// Effects and renderers of templates and of inactive objects are not part of the picture.
bool Shown(const GameObject* object) {
  return object != nullptr && object->IsActiveInHierarchy() && SceneRuntime::IsLive(*object);
}

}  // namespace

void DrawList::Clear() {
  _opaque.clear();
  _transparent.clear();
  _outlines.clear();
}

void DrawList::Collect(const CameraPose& camera, float viewHeight) {
  Clear();
  _pixelsPerMetre =
      viewHeight > 0.0f ? 0.5f * viewHeight / std::tan(glm::radians(camera.FieldOfView) * 0.5f) : 0.0f;
  CollectRenderers(camera.Position);
  CollectParticles(camera.Position);
  CollectTrails(camera.Position);
  CollectOutlines(camera.Position);
}

void DrawList::Add(const glm::mat4& world, glm::vec4 color, PrimitiveType primitive, glm::vec3 eye) {
  if (color.a <= 0.0f) return;
  DrawItem item;
  item.World = world;
  item.Color = color;
  item.Primitive = primitive;
  item.Mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
  item.Distance = glm::distance(eye, glm::vec3(world[3]));
  item.Detail = DetailFor(world, item.Distance);
  (color.a < 1.0f ? _transparent : _opaque).push_back(item);
}

MeshDetail DrawList::DetailFor(const glm::mat4& world, float distance) const {
  if (_pixelsPerMetre <= 0.0f) return MeshDetail::Fine;
  const float extent = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                 glm::length(glm::vec3(world[2]))});
  const float pixels = extent * _pixelsPerMetre / std::max(distance, NearClip);
  return pixels < CoarseBelowPixels ? MeshDetail::Coarse : MeshDetail::Fine;
}

void DrawList::CollectRenderers(glm::vec3 eye) {
  for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
    const GameObject* object = renderer->GetGameObject();
    if (!Shown(object)) continue;
    Add(object->GetTransform().LocalToWorldMatrix(), renderer->GetDrawColor(), renderer->GetPrimitive(), eye);
  }
}

void DrawList::CollectParticles(glm::vec3 eye) {
  Fx::Detail::PlayingSystems().ForEach([&](const Fx::ParticleSystem& system) {
    const GameObject* object = system.GetGameObject();
    if (!Shown(object) || !system.IsPlaying()) return;
    const float phase = system.Duration > 0.0f ? Math::Clamp01(system.GetTime() / system.Duration) : 1.0f;
    const glm::vec3 centre = object->GetTransform().GetPosition();
    const float radius = SparkStartRadius + SparkSpread * phase;
    glm::vec4 color = system.StartColor;
    color.a = 1.0f - 0.9f * phase;
    for (const glm::vec3& direction : SparkDirections) {
      const glm::mat4 world =
          glm::scale(glm::translate(glm::mat4{1.0f}, centre + direction * radius), glm::vec3{SparkSize});
      Add(world, color, PrimitiveType::Box, eye);
    }
  });
}

void DrawList::CollectTrails(glm::vec3 eye) {
  Fx::Detail::Trails().ForEach([&](const Fx::TrailRenderer& trail) {
    const std::size_t count = trail.GetPositionCount();
    if (count < 2 || !Shown(trail.GetGameObject())) return;
    for (std::size_t i = 1; i < count; ++i) {
      const glm::vec3 from = trail.GetPosition(i - 1);
      const glm::vec3 to = trail.GetPosition(i);
      const float length = glm::distance(from, to);
      if (length <= 0.0f) continue;
      // A thin box along the segment, fading towards the oldest point.
      glm::mat4 world = glm::translate(glm::mat4{1.0f}, (from + to) * 0.5f) *
                        glm::mat4_cast(Math::LookRotation(to - from));
      world = glm::scale(world, glm::vec3{TrailWidth, TrailWidth, length});
      glm::vec4 color = TrailColor;
      color.a *= static_cast<float>(i) / static_cast<float>(count);
      Add(world, color, PrimitiveType::Box, eye);
    }
  });
}

void DrawList::CollectOutlines(glm::vec3 eye) {
  for (const OutlineEffect* effect : OutlineEffect::Enabled()) {
    const GameObject* object = effect->GetGameObject();
    const float width = effect->Width();
    if (!Shown(object) || width <= 0.0f || effect->OutlineColor.a <= 0.0f) continue;
    _outlined.clear();
    object->GetComponentsInChildren(_outlined);
    for (const MeshRenderer* renderer : _outlined) {
      if (!renderer->IsActiveAndEnabled()) continue;
      glm::mat4 world = renderer->GetGameObject()->GetTransform().LocalToWorldMatrix();
      // The rim takes the shape its object is drawn with.
      const MeshDetail detail = DetailFor(world, glm::distance(eye, glm::vec3(world[3])));
      // Grown about the primitive's own centre, each axis by the same width in metres however
      // the primitive is scaled (a primitive is about one unit across).
      for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::length(glm::vec3(world[axis]));
        if (length > 1e-6f) world[axis] *= (length + 2.0f * width) / length;
      }
      DrawItem item;
      item.World = world;
      item.Color = effect->OutlineColor;
      item.Primitive = renderer->GetPrimitive();
      item.Mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
      item.Distance = glm::distance(eye, glm::vec3(world[3]));
      item.Detail = detail;
      _outlines.push_back(item);
    }
  }
}

}  // namespace Engine::Render
