// A navigation surface, built at run time from the walkable geometry of its object tree: every
// active NavMeshSource under the surface's object. The surface is cut into square tiles so
// that an obstacle that changes rebuilds only the tiles under it; BuildNavMesh rebuilds the
// whole surface from the sources as they stand then (after a box moved or a wall variant was
// swapped).
//
// Several surfaces may exist at once; agents stand on whichever surface of an active object
// has the nearest point. The build settings describe the agents the surface is for: it keeps
// one radius from walls and drops, joins floors at most a climb apart, leaves out floors with
// less head room than the height, and walks no steeper than the slope.
//
// Queries answer from the data of the last build. Rebuilding or removing the data re-places
// every agent that stood on the surface at once.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/nav/Fwd.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace Engine::Nav {

class NavMeshSurface : public CloneComponent<NavMeshSurface, Component> {
 public:
  float AgentRadius = 0.5f;
  float AgentHeight = 2.0f;
  float AgentClimb = 0.4f;
  float AgentSlope = 45.0f;       // degrees
  float CellSize = 1.0f / 6.0f;   // voxel width: a third of the radius keeps edges within a few cm
  float CellHeight = 0.1f;
  float MinRegionArea = 2.0f;     // square metres; smaller islands of floor are dropped
  int TileSize = 64;              // cells along a tile's side

  NavMeshSurface();
  NavMeshSurface(const NavMeshSurface& other);  // the settings only: a copy is built afresh
  NavMeshSurface& operator=(const NavMeshSurface&) = delete;
  ~NavMeshSurface() override;

  // False (and no data) when the tree holds no source, the settings are unusable or Recast
  // failed; the reason is logged.
  bool BuildNavMesh();
  void RemoveData();
  bool HasData() const { return _data != nullptr; }

  // The surface point nearest to `point`, if one lies within maxDistance of it.
  bool SamplePosition(glm::vec3 point, float maxDistance, NavMeshHit& hit) const;
  // From the surface point nearest `from` toward the one nearest `to` (each looked for within
  // PlacementRange). False with an Invalid path when either end is off the surface.
  bool FindPath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const;
  // Walks the surface straight from `from` toward `to`; true when an edge stops the walk first
  // (hit.Position is where, hit.Normal the edge's normal).
  bool Raycast(glm::vec3 from, glm::vec3 to, NavMeshHit& hit) const;

  void VisitFields(FieldVisitor& visitor) override;

  // ---- For agents and the navigation step ----
  // Has data and its object is active in the hierarchy.
  bool IsUsable() const;
  bool Locate(glm::vec3 point, glm::vec3 halfExtents, PolyRef& poly, glm::vec3& nearest) const;
  // Moves from `from` (on `poly`) toward `to` along the surface, stopping at its edges; returns
  // the polygon reached (0 on failure) and the point, at the surface's height, in `result`.
  PolyRef MoveAlong(PolyRef poly, glm::vec3 from, glm::vec3 to, glm::vec3& result) const;
  bool PathFrom(PolyRef start, glm::vec3 startPosition, glm::vec3 end, NavMeshPath& path) const;
  // Tiles whose build reaches into the box are rebuilt by RebuildDirtyTiles.
  void MarkDirty(glm::vec3 min, glm::vec3 max);
  bool HasDirtyTiles() const;
  void RebuildDirtyTiles();

 private:
  struct Data;
  std::unique_ptr<Data> _data;
};

}  // namespace Engine::Nav

LF_TYPE_NAME(Engine::Nav::NavMeshSurface, "Engine.NavMeshSurface");
