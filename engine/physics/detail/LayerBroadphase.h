// The broadphase of the Bullet scene: one bounding-volume tree per physics layer. A proxy's
// group is the bit of its layer and its mask the layers it meets, so a moving collider is
// tested against the trees of those layers only. A crowd on layers that ignore each other (a
// heavy wave of enemies packed at the wall) then costs nothing per neighbour, where one shared
// tree would visit every overlapping neighbour and let the pair filter reject it.
//
// Pairs follow fattened bounds as in Bullet's own tree broadphase: a proxy that moves inside its
// fat box keeps its pairs, one that leaves it is re-inserted and tested again, and pairs whose
// fat boxes parted are dropped after each step. The pair cache's filter still has the last word.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Layers.h"

namespace Engine::Physics {

class LayerBroadphase : public btBroadphaseInterface {
 public:
  LayerBroadphase();
  ~LayerBroadphase() override;
  LayerBroadphase(const LayerBroadphase&) = delete;
  LayerBroadphase& operator=(const LayerBroadphase&) = delete;

  // Bounds are stretched ahead of a moving proxy by this share of its half size.
  void SetVelocityPrediction(float prediction) { _prediction = prediction; }

  // Bumped by every pair that enters or leaves the pair cache, whoever adds or removes it: a
  // count that has not moved means the cache holds the same pairs as when it was last read.
  std::uint64_t PairChanges() const { return _pairChanges.Count; }
  // Whether the proxy's object takes part in contact response, as it was when the proxy was made
  // (every change of the object's trigger flag makes a new proxy). The dispatcher asks this
  // without fetching the object.
  static bool Responds(const btBroadphaseProxy& proxy) { return static_cast<const Proxy&>(proxy).Responds; }

  // Calls `visit(tree)` for the tree of each layer in the mask (and only those).
  template <class Visit>
  void ForEachTree(int layerMask, const Visit& visit) {
    const auto mask = static_cast<std::uint32_t>(layerMask);
    for (int layer = 0; layer < LayerCount; ++layer) {
      btDbvt& tree = _trees[static_cast<std::size_t>(layer)];
      if (((mask >> layer) & 1u) != 0 && tree.m_root != nullptr) visit(tree);
    }
  }

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return _pairs.get(); }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return _pairs.get(); }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

 private:
  struct Proxy : btBroadphaseProxy {
    btDbvtNode* Leaf = nullptr;
    int Tree = 0;
    bool Responds = true;
    std::uint64_t MovedAt = 0;  // the pass in which its fat box last changed
  };
  struct PairCounter : btOverlappingPairCallback {
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    std::uint64_t Count = 0;
  };
  // Proxies of a collider outside the layers meet nothing; they still answer ray and box tests.
  static constexpr int NoLayerTree = LayerCount;

  void PairWithMeetingTrees(Proxy& proxy, const btDbvtVolume& volume);

  PairCounter _pairChanges;
  std::unique_ptr<btHashedOverlappingPairCache> _pairs;
  std::array<btDbvt, LayerCount + 1> _trees;
  std::vector<std::unique_ptr<Proxy>> _spare;  // colliders switched off and on reuse these
  std::size_t _made = 0;  // proxies ever made: the spares' room, so handing back never grows it
  btAlignedObjectArray<const btDbvtNode*> _stack;
  float _prediction = 0.0f;
  int _nextId = 0;
  // Counts the passes of pair upkeep: a pair whose proxies kept their fat boxes since the last
  // pass still overlaps, and is not tested again.
  std::uint64_t _pass = 1;
  std::uint64_t _lastMove = 0;  // the pass in which a proxy last moved or was made
};

}  // namespace Engine::Physics
