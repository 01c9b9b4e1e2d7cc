// Primitive meshes. Round shapes are rings of vertices from the top down, each ring running
// round the Y axis with a doubled seam vertex; a quad between two rings winds (a, b, c),
// (a, c, d) with a, b on the upper ring, which faces outwards because the rings run from +Y
// downwards while the angle runs from +X towards +Z.
#include "engine/render/Mesh.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace Engine::Render {

namespace {

constexpr float Radius = 0.5f;
// Multiples of 4, so that the shapes keep their full width on both axes.
constexpr int DrawnSegments = 12;
constexpr int CoarseSegments = 8;

std::uint16_t NextIndex(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.Vertices.size()); }

void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
  mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

// A flat quad around `centre`: corners centre -u -v, +u -v, +u +v, -u +v with cross(u, v) along
// the quad's normal.
void AddQuad(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
  const glm::vec3 normal = glm::normalize(glm::cross(u, v));
  const std::uint16_t first = NextIndex(mesh);
  for (const glm::vec3 corner : {-u - v, u - v, u + v, -u + v}) mesh.Vertices.push_back({centre + corner, normal});
  AddTriangle(mesh, first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2));
  AddTriangle(mesh, first, static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3));
}

// One ring of a round shape: the unit direction at polar angle `theta` (0 at +Y) for each
// segment, scaled by the radius and lifted by `lift`; the normals are those directions (a ring
// at the equator serves the straight side of a cylinder or capsule).
void AddRing(MeshData& mesh, int segments, float theta, float lift) {
  for (int s = 0; s <= segments; ++s) {
    const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
    const glm::vec3 direction{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    mesh.Vertices.push_back({direction * Radius + glm::vec3{0.0f, lift, 0.0f}, direction});
  }
}

// Joins consecutive rings (each segments + 1 vertices, from `first` on). The first ring may be a
// pole (all its vertices at one point) and so may the last: their degenerate halves are left out.
void StitchRings(MeshData& mesh, std::uint16_t first, int rings, int segments, bool topPole, bool bottomPole) {
  const int stride = segments + 1;
  for (int r = 0; r + 1 < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto at = [&](int ring, int segment) {
        return static_cast<std::uint16_t>(first + ring * stride + segment);
      };
      const std::uint16_t a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
      if (!(topPole && r == 0)) AddTriangle(mesh, a, b, c);
      if (!(bottomPole && r + 2 == rings)) AddTriangle(mesh, a, c, d);
    }
  }
}

// A flat disc at height `y` facing up (+Y) or down.
void AddCap(MeshData& mesh, int segments, float y, bool up) {
  const glm::vec3 normal{0.0f, up ? 1.0f : -1.0f, 0.0f};
  const std::uint16_t centre = NextIndex(mesh);
  mesh.Vertices.push_back({{0.0f, y, 0.0f}, normal});
  for (int s = 0; s < segments; ++s) {
    const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
    mesh.Vertices.push_back({{Radius * std::cos(phi), y, Radius * std::sin(phi)}, normal});
  }
  for (int s = 0; s < segments; ++s) {
    const auto here = static_cast<std::uint16_t>(centre + 1 + s);
    const auto next = static_cast<std::uint16_t>(centre + 1 + (s + 1) % segments);
    if (up) {
      AddTriangle(mesh, centre, next, here);
    } else {
      AddTriangle(mesh, centre, here, next);
    }
  }
}

}  // namespace

MeshData BuildPrimitive(PrimitiveType type, MeshDetail detail) {
  // Coarser than the builders' defaults: a wave is hundreds of these a few dozen pixels tall,
  // and a software rasteriser pays for their vertices more than for their pixels.
  const bool coarse = detail == MeshDetail::Coarse;
  const int segments = coarse ? CoarseSegments : DrawnSegments;
  switch (type) {
    case PrimitiveType::Box: return BuildBox();
    case PrimitiveType::Sphere: return BuildSphere(segments, coarse ? 4 : 6);
    case PrimitiveType::Capsule: return BuildCapsule(segments, 2);
    case PrimitiveType::Cylinder: return BuildCylinder(segments);
    case PrimitiveType::Plane: return BuildPlane();
  }
  return BuildBox();
}

MeshData BuildBox() {
  MeshData mesh;
  const glm::vec3 x{0.5f, 0.0f, 0.0f}, y{0.0f, 0.5f, 0.0f}, z{0.0f, 0.0f, 0.5f};
  AddQuad(mesh, x, y, z);
  AddQuad(mesh, -x, z, y);
  AddQuad(mesh, y, z, x);
  AddQuad(mesh, -y, x, z);
  AddQuad(mesh, z, x, y);
  AddQuad(mesh, -z, y, x);
  return mesh;
}

MeshData BuildSphere(int segments, int rings) {
  MeshData mesh;
  for (int r = 0; r <= rings; ++r) {
    AddRing(mesh, segments, std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings), 0.0f);
  }
  StitchRings(mesh, 0, rings + 1, segments, true, true);
  return mesh;
}

MeshData BuildCapsule(int segments, int capRings) {
  MeshData mesh;
  const float quarter = std::numbers::pi_v<float> * 0.5f;
  for (int r = 0; r <= capRings; ++r) {
    AddRing(mesh, segments, quarter * static_cast<float>(r) / static_cast<float>(capRings), 0.5f);
  }
  for (int r = 0; r <= capRings; ++r) {
    AddRing(mesh, segments, quarter + quarter * static_cast<float>(r) / static_cast<float>(capRings), -0.5f);
  }
  StitchRings(mesh, 0, 2 * (capRings + 1), segments, true, true);
  return mesh;
}

MeshData BuildCylinder(int segments) {
  MeshData mesh;
  const float quarter = std::numbers::pi_v<float> * 0.5f;
  AddRing(mesh, segments, quarter, 1.0f);
  AddRing(mesh, segments, quarter, -1.0f);
  StitchRings(mesh, 0, 2, segments, false, false);
  AddCap(mesh, segments, 1.0f, true);
  AddCap(mesh, segments, -1.0f, false);
  return mesh;
}

MeshData BuildPlane() {
  MeshData mesh;
  AddQuad(mesh, glm::vec3{0.0f}, {0.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 0.0f});
  return mesh;
}

}  // namespace Engine::Render
