// The primitive shapes that stand in for models: their vertices and triangles, made once on
// the CPU. Sizes follow the classic engine's built-in primitives, so that content scales read
// the same: a box of edge 1, a sphere of diameter 1, a capsule and a cylinder of height 2 and
// diameter 1 along Y, a plane of 10 x 10 facing +Y; all centred on the object's origin.
//
// Triangles wind so that cross(b - a, c - a) points out of the shape along the normal; seen
// from outside in our left-handed space that is clockwise, as the renderer culls.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Fields.h"

namespace Engine::Render {

enum class PrimitiveType { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4 };
inline constexpr int PrimitiveTypeCount = 5;

struct MeshVertex {
  glm::vec3 Position{0.0f};
  glm::vec3 Normal{0.0f, 1.0f, 0.0f};
};

struct MeshData {
  std::vector<MeshVertex> Vertices;
  std::vector<std::uint16_t> Indices;  // three per triangle
};

// How finely a round primitive is drawn. Something a few dozen pixels across on the screen looks
// the same with far fewer triangles; boxes and planes are alike at both.
enum class MeshDetail { Fine = 0, Coarse = 1 };
inline constexpr int MeshDetailCount = 2;

MeshData BuildPrimitive(PrimitiveType type, MeshDetail detail = MeshDetail::Fine);

MeshData BuildBox();
// Round shapes are kept coarse: a wave is hundreds of them, and on a software renderer their
// vertices cost more than their pixels. `segments` run around the axis, `rings` from pole to
// pole (at least 3 and 2).
MeshData BuildSphere(int segments = 16, int rings = 10);
// Hemispherical caps of `capRings` rings each around a side of height 1.
MeshData BuildCapsule(int segments = 16, int capRings = 4);
MeshData BuildCylinder(int segments = 16);
MeshData BuildPlane();

}  // namespace Engine::Render

template <>
struct Engine::EnumNames<Engine::Render::PrimitiveType> {
  static constexpr EnumValue Values[] = {
      {"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}};
};
