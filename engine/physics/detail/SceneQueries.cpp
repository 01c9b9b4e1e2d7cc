// Queries on the Bullet scene: broadphase candidates by mask, then Bullet's narrow tests.
#include "engine/physics/detail/SceneQueries.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Shapes.h"

namespace Engine::Physics {
namespace {

// Longer queries are cut here: Bullet's fractions lose the centimetre beyond it.
constexpr float MaxQueryDistance = 1e5f;

// Bullet's user pointer carries the ColliderEntry. The cast is unchecked and a null pointer comes
// back as null, which the filters below test for, so code that runs after them can use the entry
// directly.
ColliderEntry* EntryOf(const btCollisionObject* object) {
  return static_cast<ColliderEntry*>(object->getUserPointer());
}

// Tests the layer the owner has now, not the tree its proxy sits in. The range check comes before
// the shift, because shifting by a negative or too large count is undefined, and a layer out of
// range matches no mask. Layer 3 against mask 8 gives 8 >> 3 = 1, a match.
bool InMask(const ColliderEntry& entry, int layerMask) {
  const int layer = entry.Owner->GetGameObject()->GetLayer();
  return layer >= 0 && layer < LayerCount && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

const ColliderEntry* EntryOf(const btBroadphaseProxy* proxy) {
  return EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Receives the tree leaves whose bounds meet the query box. The using line keeps ICollide's other
// Process overloads visible, which the override would otherwise hide.
struct Collector : btDbvt::ICollide {
  using btDbvt::ICollide::Process;
  Collector(std::vector<ColliderEntry*>& out, int layerMask) : Out(out), Mask(layerMask) {}
  void Process(const btDbvtNode* leaf) override {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    ColliderEntry* entry = EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (entry != nullptr && InMask(*entry, Mask)) Out.push_back(entry);
  }
  std::vector<ColliderEntry*>& Out;
  int Mask;
};

// Turns each hit of a convex sweep into a Found. Found is private to SceneQueries, so it comes in
// as a template parameter.
template <class Found>
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(std::vector<Found>& out, int layerMask, std::uint32_t stamp, float length)
      : Out(out), Mask(layerMask), Stamp(stamp), Length(length) {}
  // Replaces Bullet's group and mask filter. An entry bearing the current stamp was already
  // reported as overlapping at the start, so letting it through would list it twice.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderEntry* entry = EntryOf(proxy);
    return entry != nullptr && entry->QueryStamp != Stamp && InMask(*entry, Mask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    ColliderEntry* entry = EntryOf(result.m_hitCollisionObject);
    // A normal given in the hit object's space needs only the rotation part of its transform,
    // since a direction has no position.
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.Collider = entry->Owner;
    hit.Point = ToGlm(result.m_hitPointLocal);
    hit.Normal = ToGlm(normal);
    // The fraction runs over the whole sweep: 0.25 of a length of 8 is a distance of 2.
    hit.Distance = result.m_hitFraction * Length;
    Out.push_back(Found{entry, hit});
    return m_closestHitFraction;  // unchanged: every collider along the way counts
  }
  std::vector<Found>& Out;
  int Mask;
  std::uint32_t Stamp;
  float Length;
};

// The base class keeps just the nearest hit, so only the filter is replaced here.
struct RayCollector : btCollisionWorld::ClosestRayResultCallback {
  RayCollector(const btVector3& from, const btVector3& to, int layerMask)
      : ClosestRayResultCallback(from, to), Mask(layerMask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderEntry* entry = EntryOf(proxy);
    return entry != nullptr && InMask(*entry, Mask);
  }
  int Mask;
};

// The unit direction and the clamped length of a query, or false when there is nothing to do.
bool Route(glm::vec3 direction, float maxDistance, glm::vec3& unit, float& length) {
  const float norm = glm::length(direction);
  // Both tests are negated so that NaN fails them too. A distance of zero passes: Sweep then
  // reports just the starting overlaps, while Raycast turns it down itself.
  if (!(norm > 1e-6f) || !(maxDistance >= 0.0f)) return false;
  unit = direction / norm;
  length = std::min(maxDistance, MaxQueryDistance);
  return true;
}

}  // namespace

SceneQueries::SceneQueries(BulletScene& scene) : _scene(scene) {}

// Walks the trees with AllLayers and leaves the mask to InMask, which reads each owner's current
// layer. Tree bounds are fattened, so the candidates may include colliders that lie outside the
// box.
void SceneQueries::Gather(const btVector3& min, const btVector3& max, int layerMask) {
  _candidates.clear();
  Collector collector(_candidates, layerMask);
  const btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
  _scene.Broadphase().ForEachTree(
      AllLayers, [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, volume, _stack, collector); });
}

// Narrows the candidates with the exact shape test. Both buffers are overwritten by the next call,
// and their order is that of the tree walk, so callers sort before handing results out.
void SceneQueries::Overlapping(btConvexShape& shape, const btTransform& pose, int layerMask) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(pose, min, max);
  Gather(min, max, layerMask);
  _overlapping.clear();
  for (ColliderEntry* candidate : _candidates) {
    if (ShapesOverlap(shape, pose, *candidate->Shape3d, candidate->Object->getWorldTransform())) {
      _overlapping.push_back(candidate);
    }
  }
}

// Returns how many results were written, never more than the span holds. Sorting by Key before the
// cut makes the choice repeatable: five overlaps and room for three give the three lowest keys.
int SceneQueries::OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask) {
  if (results.empty() || !(radius >= 0.0f)) return 0;
  _sphere.setUnscaledRadius(std::max(radius, 1e-4f));
  Overlapping(_sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask);
  std::sort(_overlapping.begin(), _overlapping.end(),
            [](const ColliderEntry* a, const ColliderEntry* b) { return a->Key < b->Key; });
  const std::size_t count = std::min(results.size(), _overlapping.size());
  for (std::size_t i = 0; i < count; ++i) results[i] = _overlapping[i]->Owner;
  return static_cast<int>(count);
}

int SceneQueries::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask) {
  if (!(radius >= 0.0f)) return 0;
  _sphere.setUnscaledRadius(std::max(radius, 1e-4f));
  return Sweep(_sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), direction, results, maxDistance,
               layerMask);
}

int SceneQueries::BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, std::span<RaycastHit> results,
                          glm::quat orientation, float maxDistance, int layerMask) {
  // ResizeBox takes absolute values and applies a floor, so zero or negative half extents still
  // give a usable box.
  ResizeBox(_box, halfExtents);
  return Sweep(_box, ToBt(center, glm::normalize(orientation)), direction, results, maxDistance, layerMask);
}

// Works in two steps: colliders overlapped at the start are reported and stamped first, then the
// sweep adds those met along the way.
int SceneQueries::Sweep(btConvexShape& shape, const btTransform& from, glm::vec3 direction,
                        std::span<RaycastHit> results, float maxDistance, int layerMask) {
  glm::vec3 unit;
  float length = 0.0f;
  if (results.empty() || !Route(direction, maxDistance, unit, length)) return 0;
  // A fresh stamp for each sweep makes the marks of earlier ones stale without clearing them. Zero
  // is never a current stamp.
  if (++_stamp == 0) {  // wrapped: no entry may keep an old mark that now reads as current
    for (const auto& entry : _scene.Entries()) entry->QueryStamp = 0;
    _stamp = 1;
  }
  _found.clear();
  Overlapping(shape, from, layerMask);
  for (ColliderEntry* entry : _overlapping) {
    entry->QueryStamp = _stamp;
    RaycastHit hit;
    hit.Collider = entry->Owner;
    // A starting overlap has no surface that was struck, so the normal faces back along the sweep;
    // Point and Distance keep their RaycastHit defaults.
    hit.Normal = -unit;
    _found.push_back(Found{entry, hit});
  }
  if (length > 0.0f) {
    btTransform to = from;
    // Only the origin moves, so the shape keeps its orientation along the whole sweep.
    to.setOrigin(from.getOrigin() + ToBt(unit * length));
    SweepCollector<Found> collector(_found, layerMask, _stamp, length);
    _scene.World().convexSweepTest(&shape, from, to, collector);
  }
  // Sorting comes before the cut so that a short span keeps the nearest hits. Equal distances fall
  // back to Key, which keeps the order independent of the tree walk.
  std::sort(_found.begin(), _found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.Hit.Distance, a.Entry->Key) < std::tie(b.Hit.Distance, b.Entry->Key);
  });
  const std::size_t count = std::min(results.size(), _found.size());
  for (std::size_t i = 0; i < count; ++i) results[i] = _found[i].Hit;
  return static_cast<int>(count);
}

// Reports the nearest hit only, and leaves `hit` untouched when it returns false.
bool SceneQueries::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  glm::vec3 unit;
  float length = 0.0f;
  if (!Route(direction, maxDistance, unit, length) || length <= 0.0f) return false;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + unit * length);
  RayCollector collector(from, to, layerMask);
  _scene.World().rayTest(from, to, collector);
  if (!collector.hasHit()) return false;
  // No null check is needed: needsCollision has already refused objects without an entry.
  hit.Collider = EntryOf(collector.m_collisionObject)->Owner;
  hit.Point = ToGlm(collector.m_hitPointWorld);
  hit.Normal = glm::normalize(ToGlm(collector.m_hitNormalWorld));
  hit.Distance = collector.m_closestHitFraction * length;
  return true;
}

}  // namespace Engine::Physics
