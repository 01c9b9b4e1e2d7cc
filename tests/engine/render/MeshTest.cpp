// Primitive meshes: their sizes, and normals and windings that lighting and culling rely on.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

namespace {

using Engine::Render::BuildPrimitive;
using Engine::Render::MeshData;
using Engine::Render::MeshDetail;
using Engine::Render::PrimitiveType;

struct PrimitiveCase {
  const char* Name;
  PrimitiveType Type;
  MeshDetail Detail;
  std::size_t Vertices;
  std::size_t Triangles;
  glm::vec3 Min;
  glm::vec3 Max;
};

// As drawn: fine, 12 segments round, a sphere of 6 rings, capsule caps of 2 rings each; coarse,
// 8 segments and a sphere of 4 rings, at the same sizes.
constexpr MeshDetail Fine = MeshDetail::Fine;
constexpr MeshDetail Coarse = MeshDetail::Coarse;
const PrimitiveCase Cases[] = {
    {"Box", PrimitiveType::Box, Fine, 24, 12, glm::vec3{-0.5f}, glm::vec3{0.5f}},
    {"Sphere", PrimitiveType::Sphere, Fine, 7 * 13, 12 * 2 * 5, glm::vec3{-0.5f}, glm::vec3{0.5f}},
    {"Capsule", PrimitiveType::Capsule, Fine, 6 * 13, 12 * 2 * 4, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {"Cylinder", PrimitiveType::Cylinder, Fine, 2 * 13 + 2 * 13, 12 * 2 + 12 * 2, {-0.5f, -1.0f, -0.5f},
     {0.5f, 1.0f, 0.5f}},
    {"Plane", PrimitiveType::Plane, Fine, 4, 2, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
    {"CoarseBox", PrimitiveType::Box, Coarse, 24, 12, glm::vec3{-0.5f}, glm::vec3{0.5f}},
    {"CoarseSphere", PrimitiveType::Sphere, Coarse, 5 * 9, 8 * 2 * 3, glm::vec3{-0.5f}, glm::vec3{0.5f}},
    {"CoarseCapsule", PrimitiveType::Capsule, Coarse, 6 * 9, 8 * 2 * 4, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {"CoarseCylinder", PrimitiveType::Cylinder, Coarse, 2 * 9 + 2 * 9, 8 * 2 + 8 * 2, {-0.5f, -1.0f, -0.5f},
     {0.5f, 1.0f, 0.5f}},
};

class PrimitiveMesh : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMesh, HasItsSizeUnitNormalsAndOutwardWinding) {
  const PrimitiveCase& c = GetParam();
  const MeshData mesh = BuildPrimitive(c.Type, c.Detail);
  EXPECT_EQ(mesh.Vertices.size(), c.Vertices);
  ASSERT_EQ(mesh.Indices.size() % 3, 0u);
  EXPECT_EQ(mesh.Indices.size() / 3, c.Triangles);

  glm::vec3 low{1e9f}, high{-1e9f};
  for (const auto& vertex : mesh.Vertices) {
    EXPECT_NEAR(glm::length(vertex.Normal), 1.0f, 1e-4f);
    low = glm::min(low, vertex.Position);
    high = glm::max(high, vertex.Position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(low[axis], c.Min[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(high[axis], c.Max[axis], 1e-4f) << "axis " << axis;
  }

  // Every triangle faces the way its vertices' normals point (out of the shape), and none is
  // degenerate: culling keeps exactly the sides that face the camera.
  for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
    ASSERT_LT(mesh.Indices[i + 2], mesh.Vertices.size());
    const auto& a = mesh.Vertices[mesh.Indices[i]];
    const auto& b = mesh.Vertices[mesh.Indices[i + 1]];
    const auto& d = mesh.Vertices[mesh.Indices[i + 2]];
    const glm::vec3 face = glm::cross(b.Position - a.Position, d.Position - a.Position);
    ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << i / 3;
    EXPECT_GT(glm::dot(face, a.Normal + b.Normal + d.Normal), 0.0f) << "triangle " << i / 3;
    // Outward also in position: the face's normal points away from the centre.
    EXPECT_GE(glm::dot(face, a.Position + b.Position + d.Position), -1e-6f) << "triangle " << i / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveMesh, ::testing::ValuesIn(Cases),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
