// Recast's tile pipeline (voxelise, filter, carve, erode, regions, contours, polygons, detail)
// and the geometry helpers that feed it.
#include "engine/nav/TileBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <fmt/format.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Log.h"

namespace Engine::Nav::Detail {
namespace {

// Recast reports its build problems through a context; ours sends them to the engine log.
class LogContext final : public rcContext {
 public:
  // The flag turns logging on, and with it Recast's stage timers, which are switched off again
  // because nothing here reads them.
  LogContext() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_PROGRESS) return;
    const std::string_view text(message, static_cast<std::size_t>(length));
    const std::string line = fmt::format("Navigation build: {}", text);
    if (category == RC_LOG_ERROR) {
      Log::Error(line);
    } else {
      Log::Warning(line);
    }
  }
};

// Recast's objects must go back through its own free functions, not delete. With these deleters
// BuildTile can return from any stage without leaking the earlier ones.
struct HeightfieldFree { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct CompactFree { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct ContoursFree { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct PolyMeshFree { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };
struct DetailFree { void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); } };

// Detour's polygon flags: a polygon with no flag is never walked, so every one gets this.
constexpr unsigned short WalkableFlag = 1;

// The convex outline of points seen from above (x, z), counter-clockwise; returns its size.
int UpwardHull(const std::array<glm::vec3, 8>& points, std::array<glm::vec3, 16>& hull) {
  // Monotone chain: points sorted by x, then z, build the lower side left to right and the upper
  // side back again. An upright box gives each outline point twice; a zero turn drops the copies,
  // so a unit cube's eight corners end as four points.
  std::array<glm::vec3, 8> sorted = points;
  std::sort(sorted.begin(), sorted.end(), [](const glm::vec3& a, const glm::vec3& b) {
    return a.x < b.x || (a.x == b.x && a.z < b.z);
  });
  // Twice the signed area of the triangle o, a, b in the (x, z) plane. Positive means a left turn;
  // zero means the points are in line or coincide, and the callers then drop the middle one.
  auto turn = [](const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
  };
  int k = 0;
  for (const glm::vec3& p : sorted) {  // lower chain
    while (k >= 2 && turn(hull[static_cast<std::size_t>(k - 2)], hull[static_cast<std::size_t>(k - 1)], p) <= 0.0f) --k;
    hull[static_cast<std::size_t>(k++)] = p;
  }
  // The upper chain may pop its own points but not the end of the lower chain, which is its
  // starting corner.
  const int lower = k + 1;
  for (int i = static_cast<int>(sorted.size()) - 2; i >= 0; --i) {  // upper chain
    const glm::vec3& p = sorted[static_cast<std::size_t>(i)];
    while (k >= lower && turn(hull[static_cast<std::size_t>(k - 2)], hull[static_cast<std::size_t>(k - 1)], p) <= 0.0f) --k;
    hull[static_cast<std::size_t>(k++)] = p;
  }
  return std::max(k - 1, 0);  // the last point repeats the first
}

// Marks the obstacle volumes unwalkable. The volume reaches down by the agent's climb, so that
// an obstacle resting on the floor, or a little above it, cuts it (a floor's voxel top lies a
// cell above the floor).
void Carve(rcContext& ctx, rcCompactHeightfield& chf, std::span<const CarveVolume> carve, float reachDown) {
  for (const CarveVolume& volume : carve) {
    if (volume.Shape == CarveVolume::Kind::Cylinder) {
      // The base drops and the height grows by the same amount, so the top stays put: base 0,
      // height 2 and climb 0.4 become base -0.4 and height 2.4, still ending at 2.
      const float base[3] = {volume.Base.x, volume.Base.y - reachDown, volume.Base.z};
      rcMarkCylinderArea(&ctx, base, volume.Radius, volume.Height + reachDown, RC_NULL_AREA, chf);
      continue;
    }
    std::array<glm::vec3, 16> hull{};
    const int count = UpwardHull(volume.Corners, hull);
    // A box flattened to a line or a point as seen from above encloses no area, and the hull then
    // returns fewer than three points.
    if (count < 3) continue;
    float verts[16 * 3];
    for (int i = 0; i < count; ++i) {
      verts[i * 3 + 0] = hull[static_cast<std::size_t>(i)].x;
      // Recast takes only x and z from these vertices; the height range comes from the two
      // separate arguments below.
      verts[i * 3 + 1] = volume.Min.y;
      verts[i * 3 + 2] = hull[static_cast<std::size_t>(i)].z;
    }
    rcMarkConvexPolyArea(&ctx, verts, count, volume.Min.y - reachDown, volume.Max.y, RC_NULL_AREA, chf);
  }
}

// Where the vertical line through (x, z) runs inside the box; false when it misses.
bool ColumnInside(const SolidBox& box, float x, float z, float& yMin, float& yMax) {
  // The column is taken into the box's own space, where its sides are axis-aligned, and clipped
  // against one pair of faces at a time. The start has world y 0 and the direction is one world
  // unit up, so the parameter t is the world height itself, even for a rotated or scaled box. An
  // unrotated box from y 0 to 2 gives t0 = 0 and t1 = 2.
  const glm::vec3 origin(box.WorldToLocal * glm::vec4(x, 0.0f, z, 1.0f));
  const glm::vec3 direction(box.WorldToLocal * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
  float t0 = -std::numeric_limits<float>::infinity();
  float t1 = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float d = direction[axis];
    // A column parallel to this pair of faces is between them at every height or at none. Dividing
    // by d here would give infinities or NaN.
    if (std::abs(d) < 1e-8f) {
      if (o < box.LocalMin[axis] || o > box.LocalMax[axis]) return false;
      continue;
    }
    float a = (box.LocalMin[axis] - o) / d;
    float b = (box.LocalMax[axis] - o) / d;
    // When the column runs against the local axis, as in a box turned upside down, it meets the
    // max face first.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  yMin = t0;
  yMax = t1;
  return true;
}

// Fills every box's volume with unwalkable voxels. A filled column merges with the voxel of
// the box's top face, which keeps the face's walkable flag (Recast keeps the higher flag of
// merged voxels whose tops lie within a climb of each other).
bool FillSolids(rcContext& ctx, rcHeightfield& hf, const SourceGeometry& geometry, int mergeThreshold) {
  const float cs = hf.cs;
  const float ch = hf.ch;
  const int top = static_cast<int>(std::floor((hf.bmax[1] - hf.bmin[1]) / ch));
  for (const SolidBox& box : geometry.Solids) {
    // The box's world bounds are clamped to this tile's grid, border included. A box wholly
    // outside leaves the first index above the last, and the loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor((box.WorldMin.x - hf.bmin[0]) / cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((box.WorldMax.x - hf.bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((box.WorldMin.z - hf.bmin[2]) / cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((box.WorldMax.z - hf.bmin[2]) / cs)));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        float yMin = 0.0f;
        float yMax = 0.0f;
        const float wx = hf.bmin[0] + (static_cast<float>(x) + 0.5f) * cs;
        const float wz = hf.bmin[2] + (static_cast<float>(z) + 0.5f) * cs;
        // The column through the cell's centre stands for the whole cell, so a box that only clips
        // a cell's corner leaves it unfilled.
        if (!ColumnInside(box, wx, wz, yMin, yMax)) continue;
        const float bottom = (yMin - hf.bmin[1]) / ch;
        const float roof = (yMax - hf.bmin[1]) / ch;
        if (roof < 0.0f || bottom > static_cast<float>(top)) continue;
        const int sMin = std::max(0, static_cast<int>(std::floor(bottom)));
        // Rounded outwards, with at least one cell of thickness: a bottom of 2.5 and a roof of 6.2
        // cells fill 2 to 7. The clamp to the grid's top can still leave nothing, which the next
        // line skips.
        const int sMax = std::min(top, std::max(sMin + 1, static_cast<int>(std::ceil(roof))));
        if (sMin >= sMax) continue;
        if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(sMin), static_cast<unsigned short>(sMax),
                       RC_NULL_AREA, mergeThreshold)) {
          return false;
        }
      }
    }
  }
  return true;
}

// Sizes become whole cells, rounded to the strict side: height and radius up, climb down. With the
// default settings an agent needs 20 cells of head room, climbs 4 and keeps 3 from walls.
rcConfig TileConfig(const BuildSettings& s, const SourceGeometry& geometry, glm::vec3 origin, int tileX, int tileY) {
  rcConfig cfg{};
  cfg.cs = s.CellSize;
  cfg.ch = s.CellHeight;
  cfg.walkableSlopeAngle = s.AgentSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / s.CellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.AgentClimb / s.CellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / s.CellSize));
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.CellSize);
  cfg.maxSimplificationError = 1.3f;
  // An area in square metres becomes a count of cells: 2 square metres at a cell size of 0.25 is 2
  // / 0.0625 = 32 cells.
  cfg.minRegionArea = static_cast<int>(s.MinRegionArea / (s.CellSize * s.CellSize));
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = s.TileSize;
  cfg.borderSize = s.BorderCells();
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  // Zero turns off Recast's extra height samples within polygons. A cell size of 0.1 gives 0.6 and
  // so 0, while the default gives about 1.
  cfg.detailSampleDist = s.CellSize * 6.0f < 0.9f ? 0.0f : s.CellSize * 6.0f;
  cfg.detailSampleMaxError = s.CellHeight;

  const float tile = s.TileWorldSize();
  const float border = s.BorderWorldSize();
  // The grid reaches a border past the tile on each side, so that walls just outside it still
  // erode the floor inside and neighbouring tiles agree along their seam. The vertical range is
  // that of all the geometry, which gives every tile the same height grid.
  cfg.bmin[0] = origin.x + static_cast<float>(tileX) * tile - border;
  cfg.bmin[1] = geometry.Min.y;
  cfg.bmin[2] = origin.z + static_cast<float>(tileY) * tile - border;
  cfg.bmax[0] = origin.x + static_cast<float>(tileX + 1) * tile + border;
  cfg.bmax[1] = geometry.Max.y;
  cfg.bmax[2] = origin.z + static_cast<float>(tileY + 1) * tile + border;
  return cfg;
}

}  // namespace

std::array<glm::vec3, 8> BoxCorners(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size) {
  std::array<glm::vec3, 8> corners{};
  const glm::vec3 half = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index choose the high side in x, y and z, so corner 5 is (+, -, +).
    // AddBox builds its faces from this numbering, so the two must change together.
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[static_cast<std::size_t>(i)] = glm::vec3(localToWorld * glm::vec4(center + sign * half, 1.0f));
  }
  return corners;
}

// The cells erosion eats from the edge, plus three spare: radius 0.5 at cell size 0.25 gives 2 + 3
// = 5.
int BuildSettings::BorderCells() const { return static_cast<int>(std::ceil(AgentRadius / CellSize)) + 3; }

void SourceGeometry::AddBox(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size) {
  const std::array<glm::vec3, 8> corners = BoxCorners(localToWorld, center, size);
  // Taken before the corners are appended: it is the index of this box's first vertex, and zero
  // means the bounds hold nothing yet and must start from a real corner.
  const int first = VertexCount();
  if (first == 0) Min = Max = corners[0];
  SolidBox solid{glm::inverse(localToWorld), center - size * 0.5f, center + size * 0.5f, corners[0], corners[0]};
  glm::vec3 middle{0.0f};
  for (const glm::vec3& c : corners) {
    Verts.insert(Verts.end(), {c.x, c.y, c.z});
    middle += c * 0.125f;
    solid.WorldMin = glm::min(solid.WorldMin, c);
    solid.WorldMax = glm::max(solid.WorldMax, c);
  }
  Min = glm::min(Min, solid.WorldMin);
  Max = glm::max(Max, solid.WorldMax);
  if (std::abs(glm::determinant(localToWorld)) > 1e-12f) Solids.push_back(solid);  // a flattened box has no volume
  for (int axis = 0; axis < 3; ++axis) {
    const int u = 1 << ((axis + 1) % 3);
    const int v = 1 << ((axis + 2) % 3);
    for (int side = 0; side < 2; ++side) {
      // The face's four corners share the bit of this axis, and u and v walk around the other two.
      // For axis 0, side 1 the corners are 1, 3, 7, 5, all on the high x side.
      const int base = side << axis;
      std::array<int, 4> quad = {base, base | u, base | u | v, base | v};
      const glm::vec3& a = corners[static_cast<std::size_t>(quad[0])];
      const glm::vec3& b = corners[static_cast<std::size_t>(quad[1])];
      const glm::vec3& c = corners[static_cast<std::size_t>(quad[2])];
      const glm::vec3 faceMiddle = (a + c) * 0.5f;
      // Recast reads a triangle's normal as (v1 - v0) x (v2 - v0): make it point out of the box,
      // so that a top face reads as floor whatever the object's rotation or mirroring.
      if (glm::dot(glm::cross(b - a, c - a), faceMiddle - middle) < 0.0f) std::swap(quad[1], quad[3]);
      // Swapping the second and fourth corner above reverses the winding but keeps the diagonal
      // from first to third, so the same two triangles still cover the face.
      Tris.insert(Tris.end(), {first + quad[0], first + quad[1], first + quad[2]});
      Tris.insert(Tris.end(), {first + quad[0], first + quad[2], first + quad[3]});
    }
  }
}

CarveVolume CarveVolume::MakeBox(const std::array<glm::vec3, 8>& corners) {
  CarveVolume volume;
  volume.Shape = Kind::Box;
  volume.Corners = corners;
  volume.Min = corners[0];
  volume.Max = corners[0];
  for (const glm::vec3& c : corners) {
    volume.Min = glm::min(volume.Min, c);
    volume.Max = glm::max(volume.Max, c);
  }
  return volume;
}

// The base is the centre of the bottom disc, so the bounds spread by the radius sideways but only
// upwards in height.
CarveVolume CarveVolume::MakeCylinder(glm::vec3 base, float radius, float height) {
  CarveVolume volume;
  volume.Shape = Kind::Cylinder;
  volume.Base = base;
  volume.Radius = radius;
  volume.Height = height;
  volume.Min = base - glm::vec3(radius, 0.0f, radius);
  volume.Max = base + glm::vec3(radius, height, radius);
  return volume;
}

// Boxes are compared corner by corner so that a turn on the spot counts too: a box 2 wide turned
// by 10 degrees about its vertical axis keeps its centre, but its corners move about 0.25.
bool CarveVolume::DiffersFrom(const CarveVolume& other, float tolerance) const {
  if (Shape != other.Shape) return true;
  if (Shape == Kind::Cylinder) {
    return glm::distance(Base, other.Base) > tolerance || std::abs(Radius - other.Radius) > tolerance ||
           std::abs(Height - other.Height) > tolerance;
  }
  for (std::size_t i = 0; i < Corners.size(); ++i) {
    if (glm::distance(Corners[i], other.Corners[i]) > tolerance) return true;
  }
  return false;
}

// Runs the stages in order, each feeding the next. An empty TileData comes back both when a stage
// fails and when the tile simply has no floor left; only failures are logged.
TileData BuildTile(const BuildSettings& settings, const SourceGeometry& geometry,
                   std::span<const CarveVolume> carve, glm::vec3 origin, int tileX, int tileY) {
  LogContext ctx;
  rcConfig cfg = TileConfig(settings, geometry, origin, tileX, tileY);

  std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return {};
  }
  // Zero is Recast's unwalkable area, so each triangle starts out closed and the next call opens
  // those no steeper than the slope.
  std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.TriangleCount()), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.Verts.data(), geometry.VertexCount(),
                          geometry.Tris.data(), geometry.TriangleCount(), areas.data());
  if (!rcRasterizeTriangles(&ctx, geometry.Verts.data(), geometry.VertexCount(), geometry.Tris.data(), areas.data(),
                            geometry.TriangleCount(), *solid, cfg.walkableClimb)) {
    return {};
  }
  // Without the fill a box would be a hollow shell: the floor inside one 3 high would have enough
  // head room for an agent 2 tall and become an island. It comes before the filters, which measure
  // that room.
  if (!FillSolids(ctx, *solid, geometry, cfg.walkableClimb)) return {};
  // This filter adds floor, opening a surface within a climb above walkable floor in the same
  // column. The next two only take floor away, at drops and under low ceilings, so they run
  // afterwards and also check what was added.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return {};
  // The compact copy holds what the later stages need, so the larger voxel grid is released early
  // to keep peak memory down.
  solid.reset();
  // Carving goes before erosion so that the agent's radius is kept from obstacles as it is from
  // walls.
  Carve(ctx, *chf, carve, settings.AgentClimb);
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
  // The regions grow out of the distance field, so it has to be built first.
  if (!rcBuildDistanceField(&ctx, *chf)) return {};
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

  std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
  // No contour means no walkable floor in this tile, which is an ordinary result and not logged.
  if (contours->nconts == 0) return {};
  std::unique_ptr<rcPolyMesh, PolyMeshFree> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return {};
  std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    return {};
  }
  if (mesh->npolys == 0) return {};
  // Recast makes a flat face into a voxel one cell thick, so a floor on the voxel grid comes
  // out a cell high, and it lifts the detail vertices yet another cell above the voxels they
  // were sampled from. Both lowered, a floor at a multiple of the cell height (the grid is
  // aligned to those) is met exactly, and any other within a cell below.
  for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= 2.0f * cfg.ch;
  // Polygons store 16-bit vertex indices and 0xffff marks an unused slot. Detour would refuse such
  // a mesh anyway; checking here lets the log name the remedy.
  if (mesh->nverts >= 0xffff) {
    Log::Error(fmt::format("Navigation build: tile ({}, {}) has too many vertices; use a smaller tile size", tileX, tileY));
    return {};
  }
  for (int i = 0; i < mesh->npolys; ++i) {
    // The flag is read from the area, so it must be set before the next line resets that area to
    // 0, the area type walkable polygons carry in Detour.
    mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    if (mesh->areas[i] == RC_WALKABLE_AREA) mesh->areas[i] = 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes these three in world units, unlike the cell counts in cfg.
  params.walkableHeight = settings.AgentHeight;
  params.walkableRadius = settings.AgentRadius;
  params.walkableClimb = settings.AgentClimb;
  params.tileX = tileX;
  params.tileY = tileY;
  params.tileLayer = 0;
  // Recast has already taken the border off the mesh's bounds, so they cover just the tile and
  // meet those of its neighbours.
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  // This lowers only the polygon vertices, which are stored as cell counts from the bottom bound.
  // Detail vertices hold world heights and were lowered on their own above.
  params.bmin[1] -= cfg.ch;  // polygon heights are counted from here
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  // The tree lets box searches, such as finding the nearest polygon, skip most of a tile's
  // polygons.
  params.buildBvTree = true;

  TileData tile;
  // Detour allocates the block with its own allocator, so it must be released with dtFree or
  // handed to a mesh that does so.
  if (!dtCreateNavMeshData(&params, &tile.Data, &tile.Size)) {
    Log::Error(fmt::format("Navigation build: tile ({}, {}) could not be made into Detour data", tileX, tileY));
    return {};
  }
  return tile;
}

}  // namespace Engine::Nav::Detail
