// What the 3D pass draws in a frame, gathered from the scene without touching GL: every enabled
// mesh renderer on an active object of a running scene, with its world matrix and colour, and
// the running effects drawn as primitives (the sparks of a playing particle system, the
// segments of a trail). See-through items are kept apart, to be drawn after the opaque ones,
// farthest first. The rims of enabled outline effects (OutlineEffect.h) are a third list: each
// renderer drawn under such an effect once more, grown by the band's width on every side, in the
// outline colour.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/CameraRig.h"
#include "engine/render/Mesh.h"

namespace Engine::Render {

class MeshRenderer;

struct DrawItem {
  glm::mat4 World{1.0f};
  glm::vec4 Color{1.0f};
  PrimitiveType Primitive = PrimitiveType::Box;
  MeshDetail Detail = MeshDetail::Fine;  // coarse when it stands small on the screen
  bool Mirrored = false;  // a negative scale turns the triangles' winding around
  float Distance = 0.0f;  // from the camera, for ordering see-through items
};

class DrawList {
 public:
  // Sparks per playing particle system.
  static constexpr int SparkCount = 8;

  // Round primitives smaller than this on the screen (their largest axis, in pixels) are drawn
  // coarse.
  static constexpr float CoarseBelowPixels = 48.0f;

  // Refills the list for a frame seen from `camera`; capacity is kept, so steady frames do not
  // allocate. `viewHeight` is the frame's height in pixels; without it every item is fine.
  void Collect(const CameraPose& camera, float viewHeight = 0.0f);
  void Clear();

  std::vector<DrawItem>& Opaque() { return _opaque; }
  std::vector<DrawItem>& Transparent() { return _transparent; }
  std::vector<DrawItem>& Outlines() { return _outlines; }
  const std::vector<DrawItem>& Outlines() const { return _outlines; }
  const std::vector<DrawItem>& Opaque() const { return _opaque; }
  const std::vector<DrawItem>& Transparent() const { return _transparent; }
  std::size_t Size() const { return _opaque.size() + _transparent.size(); }

 private:
  void Add(const glm::mat4& world, glm::vec4 color, PrimitiveType primitive, glm::vec3 eye);
  MeshDetail DetailFor(const glm::mat4& world, float distance) const;
  void CollectRenderers(glm::vec3 eye);
  void CollectParticles(glm::vec3 eye);
  void CollectTrails(glm::vec3 eye);
  void CollectOutlines(glm::vec3 eye);

  std::vector<DrawItem> _opaque;
  std::vector<DrawItem> _transparent;
  std::vector<DrawItem> _outlines;
  float _pixelsPerMetre = 0.0f;  // at one metre from the camera
  std::vector<MeshRenderer*> _outlined;  // the renderers under one effect, while collecting
};

}  // namespace Engine::Render
