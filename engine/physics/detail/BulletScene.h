// The Bullet side of the physics world: one Bullet object per collider, the rigid bodies that
// move them, and the step that syncs poses in, steps and writes poses back.
//
// A rigid body is simulated through one collider, its driver (the first enabled solid collider,
// one on the body's own object before those of children, else a trigger); the body's other
// colliders are placed from their transforms like static ones, so they touch things but do not
// push the body. Entries are bound and built lazily: anything that changes what a collider is
// (its shape or scale, trigger flag, layer, body, the body's kinematic flag, the layer matrix)
// marks it dirty, and dirty entries are rebuilt before the next step or query-visible change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/detail/Entries.h"
#include "engine/physics/detail/LayerBroadphase.h"

namespace Engine::Physics {

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  glm::vec3 GetGravity() const { return _gravity; }
  void SetGravity(glm::vec3 gravity);

  // Null for a collider without a shape (it never joins).
  ColliderEntry* Add(Collider& collider);
  void Remove(ColliderEntry& entry);
  void NoteRigidbody(ObjectId body);
  // The body is being freed: its colliders become static until rebuilt.
  void ForgetRigidbody(Rigidbody& body);

  void Step(float deltaTime);

  btDiscreteDynamicsWorld& World() { return *_world; }
  LayerBroadphase& Broadphase() { return *_broadphase; }
  const std::vector<std::unique_ptr<ColliderEntry>>& Entries() const { return _entries; }
  const std::vector<ObjectId>& PendingRigidbodies() const { return _newBodies; }
  const std::vector<std::unique_ptr<BodyEntry>>& Bodies() const { return _bodies; }

  // Contact scans are numbered: every change of a collider's pose or shape in Bullet is stamped
  // with the number of the scan that will see it first (ColliderEntry::MovedAt), so a scan can
  // tell what changed since an earlier one. EndScan closes the number after each scan.
  std::uint64_t ScanNumber() const { return _scanNumber; }
  std::uint64_t LastChange() const { return _lastChange; }
  void EndScan() { ++_scanNumber; }

 private:
  void MarkDirty(ColliderEntry& entry);
  void AdoptNewRigidbodies();
  void Poll(ColliderEntry& entry);
  void PollBody(BodyEntry& body);
  void Refresh();
  void Bind(ColliderEntry& entry);
  void Unbind(ColliderEntry& entry);
  BodyEntry& BodyFor(Rigidbody& body);
  void DropBody(BodyEntry& body);
  void ChooseDriver(BodyEntry& body);
  void Build(ColliderEntry& entry);
  void BuildRigid(ColliderEntry& entry);
  void ApplyMass(BodyEntry& body);
  void TakeOut(ColliderEntry& entry);
  void PlaceFromTransform(ColliderEntry& entry);
  void PushBody(BodyEntry& body);
  void WriteBack(BodyEntry& body);
  void SortSimulated();
  void Moved(ColliderEntry& entry);
  void SaveKinematicState(btScalar timeStep);
  bool BodiesSettled(btScalar timeStep) const;

  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  };
  // Trigger pairs skip Bullet's narrow phase, which would work out penetration depths nobody
  // reads: the contact tracker tests them for overlap alone. The pass over the pairs reads the
  // broadphase's proxies only, so a crowd of triggers costs no fetch of their Bullet objects.
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& dispatchInfo,
                                   btDispatcher* dispatcher) override;
  };
  // Bullet would recompute every bounding box each step; the scene updates those that moved.
  // Kinematic velocities are worked out by the scene, which knows which bodies stood still.
  struct StepWorld : btDiscreteDynamicsWorld {
    StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* configuration, BulletScene& scene)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), Scene(scene) {}
    void updateAabbs() override {}
    void saveKinematicState(btScalar timeStep) override { Scene.SaveKinematicState(timeStep); }
    BulletScene& Scene;
  };

  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  std::unique_ptr<Dispatcher> _dispatcher;
  std::unique_ptr<LayerBroadphase> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<StepWorld> _world;
  PairFilter _filter;
  glm::vec3 _gravity{0.0f, -9.81f, 0.0f};

  std::vector<std::unique_ptr<ColliderEntry>> _entries;
  std::vector<std::unique_ptr<BodyEntry>> _bodies;
  // Entries of colliders and bodies that left the world, kept with their Bullet objects.
  std::vector<std::unique_ptr<ColliderEntry>> _spareEntries;
  std::vector<std::unique_ptr<BodyEntry>> _spareBodies;
  std::vector<ColliderEntry*> _dirty;
  std::vector<BodyEntry*> _dirtyBodies;
  std::vector<BodyEntry*> _simulated;  // bodies with a simulated driver, parents first
  bool _simulatedDirty = true;
  std::vector<ObjectId> _newBodies;    // rigid bodies made since the last step
  std::vector<Collider*> _found;       // scratch for colliders under a new body
  std::uint64_t _matrixVersion = 0;
  // The counts of collider, layer and body setting changes at the last step: while none moves,
  // only the colliders whose transforms changed are read again.
  std::uint64_t _colliderChangesSeen = 0;
  std::uint64_t _layerChangesSeen = 0;
  std::uint64_t _bodyChangesSeen = 0;
  std::uint64_t _scanNumber = 1;  // 0 stands for never
  std::uint64_t _lastChange = 0;
  // The scan of the last pass over the kinematic bodies that updated none (0: the last updated
  // some), and its step length.
  std::uint64_t _settledAt = 0;
  btScalar _settledStep = 0;
};

}  // namespace Engine::Physics
