// Navigation surface: gathering the sources, the tiled Detour mesh and its queries.
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/TileBuilder.h"

namespace Engine::Nav {

static_assert(std::is_same_v<PolyRef, dtPolyRef>, "PolyRef must match the library's dtPolyRef");

namespace {

constexpr int MaxQueryNodes = 2048;
// A longer route is cut off after this many polygons; PathFrom then reports it as Partial, since
// its last polygon is not the target's.
constexpr int MaxPathPolys = 256;
constexpr int MaxCorners = 64;
// moveAlongSurface searches at most 64 polygons; room for all of them keeps the last one.
constexpr int MaxVisited = 64;
// Detour's 32-bit references leave 22 bits for tile and polygon indices.
constexpr int MaxTileBits = 14;

// Detour objects come from the library's own allocator, so they must be returned through its free
// functions, not delete.
struct MeshFree { void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); } };
struct QueryFree { void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); } };

// Detour takes points as three consecutive floats, which is how glm::vec3 lays out x, y and z.
const float* Ptr(const glm::vec3& v) { return &v.x; }

}  // namespace

// Everything that belongs to one build. Settings and Geometry are copies kept so that single tiles
// can be rebuilt later under the same conditions; a source that moves, or a setting that changes,
// has no effect until the next BuildNavMesh. Query points into Mesh and is declared after it, so
// it is destroyed first.
struct NavMeshSurface::Data {
  Detail::BuildSettings Settings;
  Detail::SourceGeometry Geometry;
  glm::vec3 Origin{0.0f};
  int TilesX = 0;
  int TilesZ = 0;
  std::unique_ptr<dtNavMesh, MeshFree> Mesh;
  std::unique_ptr<dtNavMeshQuery, QueryFree> Query;
  dtQueryFilter Filter;
  std::vector<unsigned char> Dirty;  // per tile, x fastest
  bool AnyDirty = false;
  // Scratch for path queries, sized once.
  mutable std::vector<dtPolyRef> PathPolys = std::vector<dtPolyRef>(MaxPathPolys);
  // PathPolys and Straight are shared by the const queries, so two path queries or raycasts on one
  // surface must not overlap.
  mutable std::vector<float> Straight = std::vector<float>(MaxCorners * 3);

  void PutTile(int x, int z, std::span<const Detail::CarveVolume> carve) {
    const Detail::TileData tile = Detail::BuildTile(Settings, Geometry, carve, Origin, x, z);
    // Detour refuses a tile where one already exists, so the old one goes first. Polygon
    // references into the removed tile stop being valid, which is why a rebuild has to be
    // announced with SurfaceChanged.
    if (const dtTileRef old = Mesh->getTileRefAt(x, z, 0)) Mesh->removeTile(old, nullptr, nullptr);
    // No data means the tile has no walkable ground, and its place stays empty. With
    // DT_TILE_FREE_DATA the mesh owns the buffer only once addTile succeeds; after a failure it is
    // still ours to free.
    if (tile.Data != nullptr &&
        dtStatusFailed(Mesh->addTile(tile.Data, tile.Size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(tile.Data);
      Log::Error(fmt::format("Navigation build: tile ({}, {}) could not be added", x, z));
    }
  }
};

NavMeshSurface::NavMeshSurface() { NavSystem::Get().Add(*this); }

// The copy takes the settings but not the mesh, and needs a BuildNavMesh of its own.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : CloneComponent(other),
      AgentRadius(other.AgentRadius),
      AgentHeight(other.AgentHeight),
      AgentClimb(other.AgentClimb),
      AgentSlope(other.AgentSlope),
      CellSize(other.CellSize),
      CellHeight(other.CellHeight),
      MinRegionArea(other.MinRegionArea),
      TileSize(other.TileSize) {
  NavSystem::Get().Add(*this);
}

NavMeshSurface::~NavMeshSurface() {
  // Freed directly instead of through RemoveData, so no SurfaceChanged goes out for a surface in
  // the middle of its destruction.
  _data.reset();
  NavSystem::Get().Remove(*this);
}

bool NavMeshSurface::BuildNavMesh() {
  const GameObject* owner = GetGameObject();
  const std::string name = owner != nullptr ? owner->GetName() : GetName();
  if (owner == nullptr) {
    Log::Error(fmt::format("NavMeshSurface '{}' can't build: it is on no object", name));
    return false;
  }
  // Writing !(x > 0) instead of x <= 0 also rejects NaN, for which every ordered comparison is
  // false.
  if (!(CellSize > 0.0f) || !(CellHeight > 0.0f) || TileSize < 8 || !(AgentHeight > 0.0f) ||
      AgentRadius < 0.0f || AgentClimb < 0.0f) {
    Log::Error(fmt::format("NavMeshSurface '{}' can't build: cell sizes, tile size and agent height must be "
                           "positive, radius and climb not negative",
                           name));
    RemoveData();
    return false;
  }

  // The build goes into a local object and reaches _data only when finished. From the settings
  // check on, each failure calls RemoveData, so a failed rebuild leaves no mesh rather than an
  // outdated one.
  auto data = std::make_unique<Data>();
  data->Settings = Detail::BuildSettings{AgentRadius, AgentHeight, AgentClimb, AgentSlope,
                                         CellSize,    CellHeight,  MinRegionArea, TileSize};
  std::vector<NavMeshSource*> sources;
  owner->GetComponentsInChildren(sources);
  for (const NavMeshSource* source : sources) {
    // The box is taken with its object's full transform as it is now; later moves of the object
    // are not followed.
    data->Geometry.AddBox(source->GetTransform()->LocalToWorldMatrix(), source->Center, source->Size);
  }
  if (data->Geometry.Empty()) {
    Log::Warning(fmt::format("NavMeshSurface '{}' found no active NavMeshSource under its object", name));
    RemoveData();
    return false;
  }
  // The voxel grid starts on a multiple of the cell height, so that floors at round heights
  // fall on it, and leaves room above the highest floor so that no top face is clipped.
  data->Geometry.Min.y = std::floor(data->Geometry.Min.y / CellHeight) * CellHeight;
  data->Geometry.Max.y += CellHeight * 2.0f;

  const float tile = data->Settings.TileWorldSize();
  const glm::vec3 extent = data->Geometry.Max - data->Geometry.Min;
  data->Origin = data->Geometry.Min;
  // Rounded up so that the last tile covers the remainder: 10.5 units with tiles of 4 make 3.
  // Geometry without any extent still gets one tile.
  data->TilesX = std::max(1, static_cast<int>(std::ceil(extent.x / tile)));
  data->TilesZ = std::max(1, static_cast<int>(std::ceil(extent.z / tile)));
  const int tileCount = data->TilesX * data->TilesZ;
  // Tiles and polygons share 22 bits, so more tiles leave fewer polygons for each. For example, 12
  // tiles round up to 16, which takes 4 bits and leaves 18, or 262144 polygons per tile; at the
  // limit of 14 bits only 256 remain.
  const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned int>(tileCount))));
  if (tileBits > MaxTileBits) {
    Log::Error(fmt::format("NavMeshSurface '{}' can't build: {} tiles are too many; raise the tile size", name,
                           tileCount));
    RemoveData();
    return false;
  }

  dtNavMeshParams params{};
  dtVcopy(params.orig, Ptr(data->Origin));
  params.tileWidth = tile;
  params.tileHeight = tile;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  data->Mesh.reset(dtAllocNavMesh());
  data->Query.reset(dtAllocNavMeshQuery());
  if (!data->Mesh || !data->Query || dtStatusFailed(data->Mesh->init(&params)) ||
      dtStatusFailed(data->Query->init(data->Mesh.get(), MaxQueryNodes))) {
    Log::Error(fmt::format("NavMeshSurface '{}' can't build: Detour could not be set up", name));
    RemoveData();
    return false;
  }
  data->Dirty.assign(static_cast<std::size_t>(tileCount), 0);
  // Obstacles already known to the navigation system are cut in the first build, without waiting
  // for a dirty rebuild.
  const std::vector<Detail::CarveVolume>& carve = NavSystem::Get().CarveVolumes();
  for (int z = 0; z < data->TilesZ; ++z) {
    for (int x = 0; x < data->TilesX; ++x) data->PutTile(x, z, carve);
  }
  // The new mesh must be in place before the announcement, so that agents looking for their
  // footing again find it and not the old one.
  _data = std::move(data);
  NavSystem::Get().SurfaceChanged(*this);
  return true;
}

void NavMeshSurface::RemoveData() {
  // With nothing to remove there is nothing to announce, so repeated failed builds don't notify
  // again.
  if (_data == nullptr) return;
  _data.reset();
  NavSystem::Get().SurfaceChanged(*this);
}

bool NavMeshSurface::IsUsable() const {
  // An inactive owner makes the surface unusable but keeps its mesh, so no rebuild is needed when
  // it becomes active again.
  const GameObject* owner = GetGameObject();
  return _data != nullptr && owner != nullptr && owner->IsActiveInHierarchy();
}

bool NavMeshSurface::Locate(glm::vec3 point, glm::vec3 halfExtents, PolyRef& poly, glm::vec3& nearest) const {
  poly = 0;
  if (_data == nullptr) return false;
  float found[3];
  dtPolyRef ref = 0;
  // Detour reports success with reference 0 when the search box holds no polygon, so both results
  // have to be tested. On failure `nearest` is left untouched.
  if (dtStatusFailed(_data->Query->findNearestPoly(Ptr(point), Ptr(halfExtents), &_data->Filter, &ref, found)) ||
      ref == 0) {
    return false;
  }
  poly = ref;
  nearest = glm::vec3(found[0], found[1], found[2]);
  return true;
}

bool NavMeshSurface::SamplePosition(glm::vec3 point, float maxDistance, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  PolyRef poly = 0;
  glm::vec3 nearest{0.0f};
  // Rejects negative distances and NaN before they become a search box.
  if (!(maxDistance >= 0.0f) || !Locate(point, glm::vec3(maxDistance), poly, nearest)) return false;
  const float distance = glm::distance(point, nearest);
  // The search covers a box, whose corners lie farther away than maxDistance: with a distance of
  // 1, an offset of (0.9, 0, 0.9) is inside the box but about 1.27 away.
  if (distance > maxDistance) return false;
  hit.Position = nearest;
  hit.Distance = distance;
  hit.Hit = true;
  hit.Surface = this;
  return true;
}

PolyRef NavMeshSurface::MoveAlong(PolyRef poly, glm::vec3 from, glm::vec3 to, glm::vec3& result) const {
  if (_data == nullptr) return 0;
  dtPolyRef visited[MaxVisited];
  int visitedCount = 0;
  float reached[3];
  if (dtStatusFailed(_data->Query->moveAlongSurface(poly, Ptr(from), Ptr(to), &_data->Filter, reached, visited,
                                                    &visitedCount, MaxVisited)) ||
      visitedCount == 0) {
    return 0;
  }
  // The last polygon visited is the one that holds the reached point, and becomes the caller's new
  // footing.
  const dtPolyRef last = visited[visitedCount - 1];
  float height = reached[1];
  // moveAlongSurface doesn't fit the result's height to the surface, so it is looked up here.
  // Where that fails, as it can for a point right on an edge, the closest point on the polygon is
  // used instead.
  if (dtStatusSucceed(_data->Query->getPolyHeight(last, reached, &height))) {
    reached[1] = height;
  } else {
    float closest[3];
    if (dtStatusSucceed(_data->Query->closestPointOnPoly(last, reached, closest, nullptr))) dtVcopy(reached, closest);
  }
  result = glm::vec3(reached[0], reached[1], reached[2]);
  return last;
}

bool NavMeshSurface::PathFrom(PolyRef start, glm::vec3 startPosition, glm::vec3 end, NavMeshPath& path) const {
  // Cleared first, so that each failure below leaves an Invalid path without corners.
  path.Clear();
  PolyRef endPoly = 0;
  glm::vec3 endPoint{0.0f};
  // The target may lie off the surface by up to PlacementRange on each axis; the path then ends at
  // the surface point nearest to it.
  if (_data == nullptr || start == 0 || !Locate(end, glm::vec3(PlacementRange), endPoly, endPoint)) return false;

  Data& d = *_data;
  int polyCount = 0;
  const dtStatus status = d.Query->findPath(start, endPoly, Ptr(startPosition), Ptr(endPoint), &d.Filter,
                                            d.PathPolys.data(), &polyCount, MaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return false;
  const dtPolyRef last = d.PathPolys[static_cast<std::size_t>(polyCount - 1)];
  // For an unreachable target findPath still succeeds and returns the way to the closest polygon
  // it found, so the last polygon is compared with the one asked for.
  const bool partial = (status & DT_PARTIAL_RESULT) != 0 || last != endPoly;
  if (partial) {
    // The end has to move onto the last polygon reached, or the corners would aim at a point
    // outside the polygons found.
    float closest[3];
    if (dtStatusSucceed(d.Query->closestPointOnPoly(last, Ptr(endPoint), closest, nullptr))) {
      endPoint = glm::vec3(closest[0], closest[1], closest[2]);
    }
  }
  int cornerCount = 0;
  if (dtStatusFailed(d.Query->findStraightPath(Ptr(startPosition), Ptr(endPoint), d.PathPolys.data(), polyCount,
                                               d.Straight.data(), nullptr, nullptr, &cornerCount, MaxCorners)) ||
      cornerCount == 0) {
    return false;
  }
  path.Corners.resize(static_cast<std::size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) {
    // Straight holds x, y, z triples, so corner 2 starts at index 6.
    const float* c = &d.Straight[static_cast<std::size_t>(i) * 3];
    path.Corners[static_cast<std::size_t>(i)] = glm::vec3(c[0], c[1], c[2]);
  }
  path.Status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

bool NavMeshSurface::FindPath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const {
  PolyRef start = 0;
  glm::vec3 startPoint{0.0f};
  // Agents skip this lookup and call PathFrom directly, because they already know which polygon
  // they stand on.
  if (!Locate(from, glm::vec3(PlacementRange), start, startPoint)) {
    path.Clear();
    return false;
  }
  return PathFrom(start, startPoint, to, path);
}

bool NavMeshSurface::Raycast(glm::vec3 from, glm::vec3 to, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  PolyRef start = 0;
  glm::vec3 startPoint{0.0f};
  // Locate fails when there is no data, so _data is only dereferenced below once a mesh exists.
  if (!Locate(from, glm::vec3(PlacementRange), start, startPoint)) return false;
  Data& d = *_data;
  float t = 0.0f;
  float normal[3] = {0.0f, 0.0f, 0.0f};
  int polyCount = 0;
  if (dtStatusFailed(d.Query->raycast(start, Ptr(startPoint), Ptr(to), &d.Filter, &t, normal, d.PathPolys.data(),
                                      &polyCount, MaxPathPolys))) {
    return false;
  }
  hit.Surface = this;
  if (t > 1.0f) {  // reached the target unstopped (Detour reports FLT_MAX)
    // An unobstructed walk returns false with Hit unset, yet still fills in position, distance and
    // surface. The target is passed on as given, without fitting its height to the surface.
    hit.Position = to;
    hit.Distance = glm::distance(startPoint, to);
    return false;
  }
  // t is the fraction of the way walked: from x = 0 to x = 10, t = 0.3 stops at 3. The height on
  // this straight line can miss the ground on uneven terrain, so the last polygon crossed corrects
  // it.
  glm::vec3 stop = startPoint + (to - startPoint) * t;
  float height = stop.y;
  if (polyCount > 0 &&
      dtStatusSucceed(d.Query->getPolyHeight(d.PathPolys[static_cast<std::size_t>(polyCount - 1)], Ptr(stop), &height))) {
    stop.y = height;
  }
  hit.Position = stop;
  hit.Normal = glm::vec3(normal[0], normal[1], normal[2]);
  hit.Distance = glm::distance(startPoint, stop);
  hit.Hit = true;
  return true;
}

// Only flags tiles; RebuildDirtyTiles does the work, so several changes to one tile cost a single
// rebuild.
void NavMeshSurface::MarkDirty(glm::vec3 min, glm::vec3 max) {
  if (_data == nullptr) return;
  Data& d = *_data;
  const float tile = d.Settings.TileWorldSize();
  // Tiles are built with a border reaching into their neighbours, so a change just outside a tile
  // affects it too. With tiles of 10, a border of 1 and the origin at 0, a volume from x = 10.5 to
  // 12 spans 0.95 to 1.3 and marks tiles 0 and 1.
  const float reach = d.Settings.BorderWorldSize();
  auto clampIndex = [](float v, int count) { return std::clamp(static_cast<int>(std::floor(v)), 0, count - 1); };
  const float x0 = (min.x - reach - d.Origin.x) / tile;
  const float x1 = (max.x + reach - d.Origin.x) / tile;
  const float z0 = (min.z - reach - d.Origin.z) / tile;
  const float z1 = (max.z + reach - d.Origin.z) / tile;
  // Without this test, clamping would push a volume that lies wholly outside the grid onto the
  // edge tiles and rebuild them for nothing.
  if (x1 < 0.0f || z1 < 0.0f || x0 >= static_cast<float>(d.TilesX) || z0 >= static_cast<float>(d.TilesZ)) return;
  for (int z = clampIndex(z0, d.TilesZ); z <= clampIndex(z1, d.TilesZ); ++z) {
    for (int x = clampIndex(x0, d.TilesX); x <= clampIndex(x1, d.TilesX); ++x) {
      d.Dirty[static_cast<std::size_t>(z * d.TilesX + x)] = 1;
      d.AnyDirty = true;
    }
  }
}

bool NavMeshSurface::HasDirtyTiles() const { return _data != nullptr && _data->AnyDirty; }

void NavMeshSurface::RebuildDirtyTiles() {
  if (!HasDirtyTiles()) return;
  Data& d = *_data;
  // The volumes are read at rebuild time, so a tile gets the obstacles as they are now, not as
  // they were when it was marked.
  const std::vector<Detail::CarveVolume>& carve = NavSystem::Get().CarveVolumes();
  for (int z = 0; z < d.TilesZ; ++z) {
    for (int x = 0; x < d.TilesX; ++x) {
      unsigned char& dirty = d.Dirty[static_cast<std::size_t>(z * d.TilesX + x)];
      if (dirty == 0) continue;
      dirty = 0;
      d.PutTile(x, z, carve);
    }
  }
  // Cleared before the announcement, so tiles marked in response to it stay marked for the next
  // rebuild. One announcement covers the whole batch.
  d.AnyDirty = false;
  NavSystem::Get().SurfaceChanged(*this);
}

void NavMeshSurface::VisitFields(FieldVisitor& visitor) {
  Component::VisitFields(visitor);
  // Only the build settings are fields; the mesh is not and has to be built from them.
  visitor.Field("agentRadius", AgentRadius, Optional);
  visitor.Field("agentHeight", AgentHeight, Optional);
  visitor.Field("agentClimb", AgentClimb, Optional);
  visitor.Field("agentSlope", AgentSlope, Optional);
  visitor.Field("cellSize", CellSize, Optional);
  visitor.Field("cellHeight", CellHeight, Optional);
  visitor.Field("minRegionArea", MinRegionArea, Optional);
  visitor.Field("tileSize", TileSize, Optional);
}

}  // namespace Engine::Nav
