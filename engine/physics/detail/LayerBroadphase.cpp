// The per-layer broadphase: proxies in and out, moves, and the pairs they make.
#include "engine/physics/detail/LayerBroadphase.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Engine::Physics {
namespace {

// How far a re-inserted box is fattened beyond the prediction, as Bullet's own broadphase does.
constexpr btScalar FatMargin = 0.05f;

struct PairMaker : btDbvt::ICollide {
  using btDbvt::ICollide::Process;
  PairMaker(btOverlappingPairCache& pairs, btBroadphaseProxy& proxy) : Pairs(pairs), Self(proxy) {}
  void Process(const btDbvtNode* leaf) override {
    auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
    if (other != &Self) Pairs.addOverlappingPair(&Self, other);
  }
  btOverlappingPairCache& Pairs;
  btBroadphaseProxy& Self;
};

struct RayTester : btDbvt::ICollide {
  using btDbvt::ICollide::Process;
  explicit RayTester(btBroadphaseRayCallback& callback) : Callback(callback) {}
  void Process(const btDbvtNode* leaf) override { Callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
  btBroadphaseRayCallback& Callback;
};

struct BoxTester : btDbvt::ICollide {
  using btDbvt::ICollide::Process;
  explicit BoxTester(btBroadphaseAabbCallback& callback) : Callback(callback) {}
  void Process(const btDbvtNode* leaf) override { Callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
  btBroadphaseAabbCallback& Callback;
};

int TreeOf(int group) {
  const auto bits = static_cast<std::uint32_t>(group);
  // One layer per proxy: a group of several bits (Bullet's defaults) has no tree of its own.
  if (bits == 0 || !std::has_single_bit(bits)) return LayerCount;
  return std::countr_zero(bits);
}

}  // namespace

btBroadphasePair* LayerBroadphase::PairCounter::addOverlappingPair(btBroadphaseProxy* /*proxy0*/,
                                                                   btBroadphaseProxy* /*proxy1*/) {
  ++Count;
  return nullptr;
}

void* LayerBroadphase::PairCounter::removeOverlappingPair(btBroadphaseProxy* /*proxy0*/, btBroadphaseProxy* /*proxy1*/,
                                                         btDispatcher* /*dispatcher*/) {
  ++Count;
  return nullptr;
}

void LayerBroadphase::PairCounter::removeOverlappingPairsContainingProxy(btBroadphaseProxy* /*proxy*/,
                                                                         btDispatcher* /*dispatcher*/) {
  ++Count;
}

LayerBroadphase::LayerBroadphase() : _pairs(std::make_unique<btHashedOverlappingPairCache>()) {
  // Declared private in the hashed cache, public in the interface it implements.
  static_cast<btOverlappingPairCache&>(*_pairs).setInternalGhostPairCallback(&_pairChanges);
}

LayerBroadphase::~LayerBroadphase() = default;

btBroadphaseProxy* LayerBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* /*dispatcher*/) {
  std::unique_ptr<Proxy> owned;
  if (_spare.empty()) {
    owned = std::make_unique<Proxy>();
    // A crowd switched off at once hands every proxy back in one step; the room for them is
    // taken here, in a step that allocates anyway.
    if (_spare.capacity() < ++_made) _spare.reserve(std::max(_made, _spare.capacity() * 2));
  } else {
    owned = std::move(_spare.back());
    _spare.pop_back();
  }
  Proxy* proxy = owned.release();
  proxy->m_clientObject = userPtr;
  proxy->m_collisionFilterGroup = collisionFilterGroup;
  proxy->m_collisionFilterMask = collisionFilterMask;
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  proxy->m_uniqueId = ++_nextId;
  proxy->Tree = TreeOf(collisionFilterGroup);
  proxy->Responds = userPtr == nullptr || static_cast<const btCollisionObject*>(userPtr)->hasContactResponse();
  proxy->MovedAt = _lastMove = _pass;
  (void)shapeType;
  const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  proxy->Leaf = _trees[static_cast<std::size_t>(proxy->Tree)].insert(volume, proxy);
  PairWithMeetingTrees(*proxy, volume);
  return proxy;
}

void LayerBroadphase::destroyProxy(btBroadphaseProxy* base, btDispatcher* dispatcher) {
  auto* proxy = static_cast<Proxy*>(base);
  _trees[static_cast<std::size_t>(proxy->Tree)].remove(proxy->Leaf);
  proxy->Leaf = nullptr;
  _pairs->removeOverlappingPairsContainingProxy(proxy, dispatcher);
  proxy->m_clientObject = nullptr;
  _spare.emplace_back(proxy);
}

void LayerBroadphase::setAabb(btBroadphaseProxy* base, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* /*dispatcher*/) {
  auto* proxy = static_cast<Proxy*>(base);
  btDbvt& tree = _trees[static_cast<std::size_t>(proxy->Tree)];
  btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  bool moved = true;
  if (Intersect(proxy->Leaf->volume, volume)) {
    // Stretched the way it goes, so that the next steps of a walk stay inside the fat box.
    btVector3 velocity = ((proxy->m_aabbMax - proxy->m_aabbMin) / 2) * _prediction;
    const btVector3 delta = aabbMin - proxy->m_aabbMin;
    for (int axis = 0; axis < 3; ++axis) {
      if (delta[axis] < 0) velocity[axis] = -velocity[axis];
    }
    moved = tree.update(proxy->Leaf, volume, velocity, FatMargin);
  } else {
    tree.update(proxy->Leaf, volume);  // a jump
  }
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  if (moved) {
    proxy->MovedAt = _lastMove = _pass;
    PairWithMeetingTrees(*proxy, proxy->Leaf->volume);
  }
}

void LayerBroadphase::PairWithMeetingTrees(Proxy& proxy, const btDbvtVolume& volume) {
  PairMaker maker(*_pairs, proxy);
  ForEachTree(proxy.m_collisionFilterMask,
              [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, volume, _stack, maker); });
}

void LayerBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void LayerBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
  RayTester tester(rayCallback);
  for (btDbvt& tree : _trees) {
    if (tree.m_root == nullptr) continue;
    tree.rayTestInternal(tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                         rayCallback.m_lambda_max, aabbMin, aabbMax, _stack, tester);
  }
}

void LayerBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  BoxTester tester(callback);
  const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  for (btDbvt& tree : _trees) {
    if (tree.m_root != nullptr) tree.collideTVNoStackAlloc(tree.m_root, volume, _stack, tester);
  }
}

void LayerBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // Pairs whose fat boxes parted end here; a removal moves the last pair into the slot. Every
  // pair overlapped at the last pass or was made since by a proxy that moved: one whose two
  // proxies kept their boxes still overlaps. With no proxy moved since, every pair is kept
  // without reading its proxies.
  btBroadphasePairArray& pairs = _pairs->getOverlappingPairArray();
  for (int i = 0; _lastMove == _pass && i < pairs.size();) {
    const auto* a = static_cast<const Proxy*>(pairs[i].m_pProxy0);
    const auto* b = static_cast<const Proxy*>(pairs[i].m_pProxy1);
    if ((a->MovedAt < _pass && b->MovedAt < _pass) || Intersect(a->Leaf->volume, b->Leaf->volume)) {
      ++i;
    } else {
      _pairs->removeOverlappingPair(pairs[i].m_pProxy0, pairs[i].m_pProxy1, dispatcher);
    }
  }
  ++_pass;
  // Re-balancing moves tree nodes around but leaves every leaf's box as it is.
  for (btDbvt& tree : _trees) {
    if (tree.m_root != nullptr) tree.optimizeIncremental(1 + tree.m_leaves / 100);
  }
}

void LayerBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  btDbvtVolume bounds;
  bool any = false;
  for (const btDbvt& tree : _trees) {
    if (tree.m_root == nullptr) continue;
    if (any) {
      Merge(bounds, tree.m_root->volume, bounds);
    } else {
      bounds = tree.m_root->volume;
      any = true;
    }
  }
  if (!any) bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
  aabbMin = bounds.Mins();
  aabbMax = bounds.Maxs();
}

}  // namespace Engine::Physics
