// Building one tile of a navigation surface with Recast: the walkable geometry gathered from
// the sources, the volumes that obstacles cut out of it, and the build settings in world
// units. Internal to the navigation module; nothing here knows of objects or components.
//
// Carving: an obstacle's volume is marked unwalkable in the tile's voxels before the walkable
// area is eroded by the agent radius, so an agent's centre keeps one radius away from it, as
// it does from walls. Only the tiles under an obstacle are rebuilt when it changes.
#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Engine::Nav::Detail {

struct BuildSettings {
  float AgentRadius = 0.5f;
  float AgentHeight = 2.0f;
  float AgentClimb = 0.4f;
  float AgentSlope = 45.0f;  // degrees
  float CellSize = 1.0f / 6.0f;
  float CellHeight = 0.1f;
  float MinRegionArea = 2.0f;  // square metres; smaller islands are dropped
  int TileSize = 64;           // cells along a tile's side

  float TileWorldSize() const { return static_cast<float>(TileSize) * CellSize; }
  // How far outside a tile its build looks (and so how far a change reaches into neighbours).
  int BorderCells() const;
  float BorderWorldSize() const { return static_cast<float>(BorderCells()) * CellSize; }
};

// The corners of a box given in local space (centre, size), placed by `localToWorld`. Index
// bits name the corner: x in bit 0, y in bit 1, z in bit 2 (set = positive side).
std::array<glm::vec3, 8> BoxCorners(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size);

// A box's volume, for filling: Recast voxelises surfaces only, so without it the floor under
// a box (inside the wall) would read as walkable, roofed by the box's top.
struct SolidBox {
  glm::mat4 WorldToLocal{1.0f};
  glm::vec3 LocalMin{0.0f};
  glm::vec3 LocalMax{0.0f};
  glm::vec3 WorldMin{0.0f};
  glm::vec3 WorldMax{0.0f};
};

// The walkable geometry in world space: the boxes' faces as triangles (Recast tells floor from
// wall by each triangle's normal) and the boxes' volumes.
struct SourceGeometry {
  std::vector<float> Verts;  // x, y, z per vertex
  std::vector<int> Tris;     // three vertex indices per triangle
  std::vector<SolidBox> Solids;
  glm::vec3 Min{0.0f};
  glm::vec3 Max{0.0f};

  // A box given in local space (centre, size), placed by `localToWorld`.
  void AddBox(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size);
  int TriangleCount() const { return static_cast<int>(Tris.size() / 3); }
  int VertexCount() const { return static_cast<int>(Verts.size() / 3); }
  bool Empty() const { return Tris.empty(); }
};

// The world-space volume an obstacle cuts: a box (its eight corners, any rotation) or an
// upright cylinder (a capsule obstacle stands upright).
struct CarveVolume {
  enum class Kind { Box, Cylinder };
  Kind Shape = Kind::Box;
  std::array<glm::vec3, 8> Corners{};
  glm::vec3 Base{0.0f};  // cylinder: centre of the bottom disc
  float Radius = 0.0f;
  float Height = 0.0f;
  glm::vec3 Min{0.0f};
  glm::vec3 Max{0.0f};

  static CarveVolume MakeBox(const std::array<glm::vec3, 8>& corners);
  static CarveVolume MakeCylinder(glm::vec3 base, float radius, float height);
  // Whether `other` differs by more than `tolerance` metres anywhere.
  bool DiffersFrom(const CarveVolume& other, float tolerance) const;
};

// Detour tile data (allocated with dtAlloc; the nav mesh frees it once added).
struct TileData {
  unsigned char* Data = nullptr;
  int Size = 0;
};

// Builds tile (tileX, tileY) of a grid whose first tile starts at `origin` (x, z). The tile is
// empty (Data null) when nothing walkable lies in it; build failures are logged and give an
// empty tile too.
TileData BuildTile(const BuildSettings& settings, const SourceGeometry& geometry,
                   std::span<const CarveVolume> carve, glm::vec3 origin, int tileX, int tileY);

}  // namespace Engine::Nav::Detail
