// The Bullet scene: entries in and out, binding colliders to bodies, building Bullet objects,
// and the step with its pose sync and write-back.
#include "engine/physics/detail/BulletScene.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Shapes.h"

namespace Engine::Physics {
namespace {

// The broadphase files a collider under its layer and tests it against the layers it meets.
int GroupOf(const ColliderEntry& entry) {
  if (entry.Layer < 0 || entry.Layer >= LayerCount) return 0;
  return static_cast<int>(std::uint32_t{1} << static_cast<unsigned>(entry.Layer));
}
int MaskOf(const ColliderEntry& entry) { return static_cast<int>(entry.CollidesWith); }

// The contact rules of the header of PhysicsWorld, for one pair.
bool CanTouch(const ColliderEntry& a, const ColliderEntry& b) {
  if ((a.CollidesWith & (std::uint32_t{1} << static_cast<unsigned>(b.Layer))) == 0) return false;
  if (a.Body != nullptr && a.Body == b.Body) return false;
  if (a.Trigger || b.Trigger) return a.Body != nullptr || b.Body != nullptr;
  return IsSimulated(a) || IsSimulated(b);
}

int DepthOf(const Transform& transform) {
  int depth = 0;
  for (const Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent()) ++depth;
  return depth;
}

// Takes the item out of its list and hands it back, so that it can be kept for reuse.
template <class T>
std::unique_ptr<T> SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
  const std::size_t index = item.Index;
  std::unique_ptr<T> removed = std::move(list[index]);
  if (index + 1 != list.size()) {
    list[index] = std::move(list.back());
    list[index]->Index = index;
  }
  list.pop_back();
  return removed;
}

// A collider switched off and on again (a pooled arrow, a hit box) takes a spare entry with its
// Bullet objects and last shape, instead of allocating them all again.
// A new one also grows the spares' room to hold every one made so far: a crowd thinning out
// (enemies dying one by one) then hands its entries back without growing the list mid-fight.
template <class T>
std::unique_ptr<T> TakeSpare(std::vector<std::unique_ptr<T>>& spares, std::size_t inUse) {
  if (spares.empty()) {
    if (spares.capacity() < inUse + 1) spares.reserve(std::max(inUse + 1, spares.capacity() * 2));
    return std::make_unique<T>();
  }
  std::unique_ptr<T> spare = std::move(spares.back());
  spares.pop_back();
  return spare;
}

// Asks for every cache line of the first `bytes` bytes at `address`. A crowd's entries,
// colliders and objects lie all over the heap; each is asked for a few colliders ahead, so that
// the pass over them does not wait on every one in turn.
void Prefetch(const void* address, std::size_t bytes) {
  constexpr std::size_t Line = 64;
  const auto* first = static_cast<const char*>(address);
  for (std::size_t offset = 0; offset < bytes; offset += Line) __builtin_prefetch(first + offset);
}

// What a poll reads of an entry: everything up to the query stamp; and what tells that it need
// not poll.
constexpr std::size_t PolledBytes = offsetof(ColliderEntry, QueryStamp);
constexpr std::size_t StampBytes = offsetof(ColliderEntry, Owner);
// A collider's own fields and its shape's.
constexpr std::size_t ColliderBytes = sizeof(Collider) + sizeof(ColliderShape);

void Recycle(ColliderEntry& entry) {
  std::unique_ptr<btConvexShape> shape = std::move(entry.Shape3d);
  std::unique_ptr<btCollisionObject> staticObject = std::move(entry.StaticObject);
  std::unique_ptr<btRigidBody> rigidObject = std::move(entry.RigidObject);
  const ColliderShape shapeSource = entry.Shape3dSource;
  const glm::vec3 shapeScale = entry.Shape3dScale;
  entry = ColliderEntry{};
  entry.Shape3d = std::move(shape);
  entry.StaticObject = std::move(staticObject);
  entry.RigidObject = std::move(rigidObject);
  entry.Shape3dSource = shapeSource;
  entry.Shape3dScale = shapeScale;
}

void Recycle(BodyEntry& body) {
  std::vector<ColliderEntry*> colliders = std::move(body.Colliders);
  colliders.clear();
  body = BodyEntry{};
  body.Colliders = std::move(colliders);
}

}  // namespace

bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const ColliderEntry*>(static_cast<btCollisionObject*>(proxy0->m_clientObject)->getUserPointer());
  const auto* b = static_cast<const ColliderEntry*>(static_cast<btCollisionObject*>(proxy1->m_clientObject)->getUserPointer());
  return a != nullptr && b != nullptr && CanTouch(*a, *b);
}

bool BulletScene::Dispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
  if (body0->hasContactResponse() && body1->hasContactResponse()) {
    return btCollisionDispatcher::needsCollision(body0, body1);
  }
  return false;
}

void BulletScene::Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache,
                                                        const btDispatcherInfo& dispatchInfo, btDispatcher* dispatcher) {
  // Bullet sorts the pairs first when asked to be deterministic: its own pass keeps that order.
  if (dispatchInfo.m_deterministicOverlappingPairs) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, dispatchInfo, dispatcher);
    return;
  }
  // The pairs in the cache's order, as Bullet's pass takes them; a pair with a side that takes no
  // response would be turned down by needsCollision, and never gets a collision algorithm.
  const btNearCallback nearCallback = getNearCallback();
  btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    btBroadphasePair& pair = pairs[i];
    if (LayerBroadphase::Responds(*pair.m_pProxy0) && LayerBroadphase::Responds(*pair.m_pProxy1)) {
      nearCallback(pair, *this, dispatchInfo);
    }
  }
}

BulletScene::BulletScene()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<Dispatcher>(_configuration.get())),
      _broadphase(std::make_unique<LayerBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<StepWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _configuration.get(),
                                         *this)),
      _matrixVersion(Detail::MatrixVersion()) {
  _world->setGravity(ToBt(_gravity));
  _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
  // Bounds stretched ahead of a moving collider by half its size: walkers then update the
  // broadphase tree every few steps instead of every step.
  _broadphase->SetVelocityPrediction(0.5f);
}

BulletScene::~BulletScene() {
  // Bullet's world must let go of the objects before they are freed.
  for (const auto& entry : _entries) TakeOut(*entry);
}

void BulletScene::SetGravity(glm::vec3 gravity) {
  _gravity = gravity;
  _world->setGravity(ToBt(gravity));
  for (const auto& body : _bodies) {
    if (body->Driver != nullptr && body->Driver->RigidObject != nullptr && !body->Kinematic) ApplyMass(*body);
  }
}

ColliderEntry* BulletScene::Add(Collider& collider) {
  if (collider.GetShape().Type == ColliderShape::Kind::None) return nullptr;
  std::unique_ptr<ColliderEntry> owned = TakeSpare(_spareEntries, _entries.size());
  ColliderEntry& entry = *owned;
  entry.Owner = &collider;
  entry.Key = KeyOf(collider.GetId());
  entry.Index = _entries.size();
  _entries.push_back(std::move(owned));
  collider._entry = &entry;
  MarkDirty(entry);
  Refresh();  // queries see a collider from the moment it is enabled
  return &entry;
}

void BulletScene::Remove(ColliderEntry& entry) {
  TakeOut(entry);
  _lastChange = _scanNumber;
  if (entry.Dirty) std::erase(_dirty, &entry);
  Unbind(entry);
  entry.Owner->_entry = nullptr;
  std::unique_ptr<ColliderEntry> removed = SwapRemove(_entries, entry);
  Recycle(*removed);
  _spareEntries.push_back(std::move(removed));
}

void BulletScene::NoteRigidbody(ObjectId body) { _newBodies.push_back(body); }

void BulletScene::ForgetRigidbody(Rigidbody& rigidbody) {
  std::erase(_newBodies, rigidbody.GetId());
  if (rigidbody._body == nullptr) return;
  BodyEntry& body = *rigidbody._body;
  // The object may be half torn down: rebinding waits for the next step.
  for (ColliderEntry* entry : body.Colliders) {
    entry->Body = nullptr;
    entry->IsDriver = false;
    MarkDirty(*entry);
  }
  body.Colliders.clear();
  body.Driver = nullptr;
  DropBody(body);
}

void BulletScene::MarkDirty(ColliderEntry& entry) {
  if (entry.Dirty) return;
  entry.Dirty = true;
  _dirty.push_back(&entry);
}

void BulletScene::AdoptNewRigidbodies() {
  for (ObjectId id : _newBodies) {
    auto* rigidbody = dynamic_cast<Rigidbody*>(ResolveObject(id));
    GameObject* object = rigidbody != nullptr ? rigidbody->GetGameObject() : nullptr;
    if (object == nullptr) continue;
    _found.clear();
    object->GetComponentsInChildren(_found, true);
    for (Collider* collider : _found) {
      ColliderEntry* entry = collider->_entry;
      if (entry == nullptr) continue;
      const Rigidbody* bound = entry->Body != nullptr ? entry->Body->Owner : nullptr;
      if (collider->GetAttachedRigidbody() != bound) MarkDirty(*entry);
    }
  }
  _newBodies.clear();
}

void BulletScene::Poll(ColliderEntry& entry) {
  const Collider& collider = *entry.Owner;
  const GameObject& object = *collider.GetGameObject();
  const WorldPose pose = PoseOf(object.GetTransform());
  const ColliderShape shape = collider.GetShape();
  entry.NowPosition = pose.Position + pose.Rotation * (shape.Center * pose.Scale);
  entry.NowRotation = pose.Rotation;
  const bool triggerChanged = collider.IsTrigger() != entry.Trigger;
  if (triggerChanged && entry.Body != nullptr && !entry.Body->Dirty) {
    entry.Body->Dirty = true;  // a trigger driving a body may have to hand over
    _dirtyBodies.push_back(entry.Body);
  }
  if (triggerChanged || object.GetLayer() != entry.Layer || !(shape == entry.Shape) || pose.Scale != entry.Scale) {
    MarkDirty(entry);
  }
}

void BulletScene::PollBody(BodyEntry& body) {
  const Rigidbody& rigidbody = *body.Owner;
  if (rigidbody.IsKinematic() != body.Kinematic) {
    // Every collider of the body: whether a solid pair may touch depends on it.
    body.Kinematic = rigidbody.IsKinematic();
    for (ColliderEntry* entry : body.Colliders) MarkDirty(*entry);
    _simulatedDirty = true;
  } else if (!body.Kinematic && body.Driver != nullptr && body.Driver->RigidObject != nullptr &&
             (rigidbody.GetMass() != body.Mass || rigidbody.GetUseGravity() != body.UseGravity)) {
    ApplyMass(body);
  }
}

void BulletScene::Refresh() {
  // Binding may change bodies, bodies may hand the driver over, and only then is anything built.
  for (std::size_t i = 0; i < _dirty.size(); ++i) Bind(*_dirty[i]);
  for (std::size_t i = 0; i < _dirtyBodies.size(); ++i) {
    _dirtyBodies[i]->Dirty = false;
    ChooseDriver(*_dirtyBodies[i]);
  }
  _dirtyBodies.clear();
  for (std::size_t i = 0; i < _dirty.size(); ++i) Build(*_dirty[i]);
  _dirty.clear();
}

void BulletScene::Bind(ColliderEntry& entry) {
  Rigidbody* rigidbody = entry.Owner->GetAttachedRigidbody();
  BodyEntry* body = rigidbody != nullptr ? &BodyFor(*rigidbody) : nullptr;
  if (body == entry.Body) return;
  Unbind(entry);
  if (body != nullptr) {
    body->Colliders.push_back(&entry);
    if (!body->Dirty) {
      body->Dirty = true;
      _dirtyBodies.push_back(body);
    }
  }
  entry.Body = body;
}

void BulletScene::Unbind(ColliderEntry& entry) {
  BodyEntry* body = entry.Body;
  if (body == nullptr) return;
  entry.Body = nullptr;
  entry.IsDriver = false;
  std::erase(body->Colliders, &entry);
  if (body->Driver == &entry) body->Driver = nullptr;
  _simulatedDirty = true;
  if (body->Colliders.empty()) {
    DropBody(*body);
  } else if (!body->Dirty) {
    body->Dirty = true;
    _dirtyBodies.push_back(body);
  }
}

BodyEntry& BulletScene::BodyFor(Rigidbody& rigidbody) {
  if (rigidbody._body != nullptr) return *rigidbody._body;
  std::unique_ptr<BodyEntry> owned = TakeSpare(_spareBodies, _bodies.size());
  BodyEntry& body = *owned;
  body.Owner = &rigidbody;
  body.Key = KeyOf(rigidbody.GetId());
  body.Index = _bodies.size();
  body.Kinematic = rigidbody.IsKinematic();
  body.Depth = DepthOf(*rigidbody.GetTransform());
  _bodies.push_back(std::move(owned));
  rigidbody._body = &body;
  return body;
}

void BulletScene::DropBody(BodyEntry& body) {
  if (body.Dirty) std::erase(_dirtyBodies, &body);
  body.Owner->_body = nullptr;
  _simulatedDirty = true;
  std::unique_ptr<BodyEntry> removed = SwapRemove(_bodies, body);
  Recycle(*removed);
  _spareBodies.push_back(std::move(removed));
}

void BulletScene::ChooseDriver(BodyEntry& body) {
  // Solid before trigger, the body's own object before its children, then the older collider.
  ColliderEntry* best = nullptr;
  int bestRank = 0;
  for (ColliderEntry* entry : body.Colliders) {
    const int rank = (entry->Owner->IsTrigger() ? 2 : 0) +
                     (entry->Owner->GetGameObject() == body.Owner->GetGameObject() ? 0 : 1);
    if (best == nullptr || rank < bestRank || (rank == bestRank && entry->Key < best->Key)) {
      best = entry;
      bestRank = rank;
    }
  }
  if (best == body.Driver) return;
  if (body.Driver != nullptr) {
    body.Driver->IsDriver = false;
    MarkDirty(*body.Driver);
  }
  body.Driver = best;
  if (best != nullptr) {
    best->IsDriver = true;
    MarkDirty(*best);
  }
  _simulatedDirty = true;
}

void BulletScene::Build(ColliderEntry& entry) {
  TakeOut(entry);
  Moved(entry);
  entry.Dirty = false;
  const Collider& collider = *entry.Owner;
  const GameObject& object = *collider.GetGameObject();
  entry.Pose = &object.GetTransform();
  entry.PolledAt = Transform::ChangeClock();
  const WorldPose pose = PoseOf(object.GetTransform());
  entry.Shape = collider.GetShape();
  entry.Scale = pose.Scale;
  entry.Layer = object.GetLayer();
  entry.CollidesWith = Detail::CollisionRow(entry.Layer);
  entry.Trigger = collider.IsTrigger();
  entry.Position = entry.NowPosition = pose.Position + pose.Rotation * (entry.Shape.Center * pose.Scale);
  entry.Rotation = entry.NowRotation = pose.Rotation;
  if (entry.Shape3d == nullptr || !(entry.Shape3dSource == entry.Shape) || entry.Shape3dScale != entry.Scale) {
    entry.Shape3d = MakeShape(entry.Shape, entry.Scale);
    entry.Shape3dSource = entry.Shape;
    entry.Shape3dScale = entry.Scale;
  }
  if (entry.Shape3d == nullptr) return;

  if (entry.IsDriver) {
    BuildRigid(entry);
    return;
  }
  if (entry.StaticObject == nullptr) entry.StaticObject = std::make_unique<btCollisionObject>();
  btCollisionObject& object3d = *entry.StaticObject;
  object3d.setCollisionShape(entry.Shape3d.get());
  object3d.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (entry.Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  object3d.setWorldTransform(ToBt(entry.Position, entry.Rotation));
  object3d.setInterpolationWorldTransform(object3d.getWorldTransform());
  object3d.forceActivationState(DISABLE_DEACTIVATION);
  object3d.setUserPointer(&entry);
  _world->addCollisionObject(&object3d, GroupOf(entry), MaskOf(entry));
  entry.Object = &object3d;
}

void BulletScene::BuildRigid(ColliderEntry& entry) {
  BodyEntry& body = *entry.Body;
  const Rigidbody& rigidbody = *body.Owner;
  if (entry.RigidObject == nullptr) {
    const btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, entry.Shape3d.get());
    entry.RigidObject = std::make_unique<btRigidBody>(info);
  }
  btRigidBody& rigid = *entry.RigidObject;
  rigid.setCollisionShape(entry.Shape3d.get());
  rigid.clearForces();  // a reused body may still hold the last owner's
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);  // gravity is per body (useGravity)
  body.Kinematic = rigidbody.IsKinematic();
  rigid.setCollisionFlags((body.Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0) |
                          (entry.Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  rigid.setCenterOfMassTransform(ToBt(entry.Position, entry.Rotation));
  if (body.Kinematic) {
    rigid.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    rigid.updateInertiaTensor();
    rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  } else {
    ApplyMass(body);
    rigid.setLinearVelocity(ToBt(rigidbody._velocity));
    rigid.setAngularVelocity(ToBt(rigidbody._angularVelocity));
  }
  rigid.forceActivationState(DISABLE_DEACTIVATION);
  rigid.setUserPointer(&entry);
  body.KinematicAtRest = false;  // the velocities were just set: Bullet's next update must run

  const WorldPose bodyPose = PoseOf(*rigidbody.GetTransform());
  const glm::quat toBody = glm::inverse(bodyPose.Rotation);
  body.OffsetRotation = toBody * entry.Rotation;
  body.OffsetPosition = toBody * (entry.Position - bodyPose.Position);
  body.Depth = DepthOf(*rigidbody.GetTransform());

  _world->addRigidBody(&rigid, GroupOf(entry), MaskOf(entry));
  entry.Object = &rigid;
  _simulatedDirty = true;
}

void BulletScene::ApplyMass(BodyEntry& body) {
  btRigidBody& rigid = *body.Driver->RigidObject;
  body.Mass = body.Owner->GetMass();
  body.UseGravity = body.Owner->GetUseGravity();
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  rigid.getCollisionShape()->calculateLocalInertia(body.Mass, inertia);
  rigid.setMassProps(body.Mass, inertia);
  rigid.updateInertiaTensor();
  rigid.setGravity(body.UseGravity ? ToBt(_gravity) : btVector3(0.0f, 0.0f, 0.0f));
}

void BulletScene::TakeOut(ColliderEntry& entry) {
  if (entry.Object == nullptr) return;
  _world->removeCollisionObject(entry.Object);
  entry.Object = nullptr;
}

void BulletScene::PlaceFromTransform(ColliderEntry& entry) {
  if (SamePose(entry.Position, entry.Rotation, entry.NowPosition, entry.NowRotation)) return;
  entry.Position = entry.NowPosition;
  entry.Rotation = entry.NowRotation;
  // World transform only: for a kinematic body Bullet derives the velocity from the move.
  entry.Object->setWorldTransform(ToBt(entry.Position, entry.Rotation));
  _world->updateSingleAabb(entry.Object);
  Moved(entry);
}

void BulletScene::Moved(ColliderEntry& entry) {
  entry.MovedAt = _scanNumber;
  _lastChange = _scanNumber;
}

void BulletScene::SaveKinematicState(btScalar timeStep) {
  // Bullet's own pass visits every object in the world, though the only rigid bodies in it are
  // the bodies' drivers; each body's update stands alone, so the order does not matter. Bullet
  // derives the velocities from the move since the last update: with no move since, and none
  // before that either, it would give the body the velocities it already has. Building a body
  // (as a change of its kinematic flag does) clears KinematicAtRest.
  // A pass that updated no body is settled: until a collider moves, is built or leaves (each
  // marks the scan number as the last change) and while the step keeps its length, every later
  // pass would update none either, and is not made.
  if (BodiesSettled(timeStep)) return;
  bool updatedAny = false;
  const std::size_t count = _bodies.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 8 < count) Prefetch(_bodies[i + 8].get(), sizeof(BodyEntry));
    if (i + 4 < count && _bodies[i + 4]->Driver != nullptr) Prefetch(_bodies[i + 4]->Driver, PolledBytes);
    BodyEntry& body = *_bodies[i];
    ColliderEntry* driver = body.Driver;
    if (driver == nullptr || driver->RigidObject == nullptr || driver->Object != driver->RigidObject.get()) continue;
    const bool still = driver->MovedAt <= body.KinematicSavedAt;
    if (still && body.KinematicAtRest && body.KinematicSavedStep == timeStep) continue;
    btRigidBody& rigid = *driver->RigidObject;
    if (!rigid.isKinematicObject() || rigid.getActivationState() == ISLAND_SLEEPING) continue;
    rigid.saveKinematicState(timeStep);
    body.KinematicAtRest = still;
    body.KinematicSavedStep = timeStep;
    body.KinematicSavedAt = _scanNumber;
    updatedAny = true;
  }
  _settledAt = updatedAny ? 0 : _scanNumber;
  _settledStep = timeStep;
}

bool BulletScene::BodiesSettled(btScalar timeStep) const {
  return _settledAt != 0 && _lastChange < _settledAt && _settledStep == timeStep;
}

void BulletScene::Step(float deltaTime) {
  AdoptNewRigidbodies();
  if (Detail::MatrixVersion() != _matrixVersion) {
    _matrixVersion = Detail::MatrixVersion();
    for (const auto& entry : _entries) MarkDirty(*entry);
  }
  // Bodies are read only when some body's settings changed since the last step.
  if (Rigidbody::SettingsChanges() != _bodyChangesSeen) {
    _bodyChangesSeen = Rigidbody::SettingsChanges();
    const std::size_t bodyCount = _bodies.size();
    for (std::size_t i = 0; i < bodyCount; ++i) {
      if (i + 8 < bodyCount) Prefetch(_bodies[i + 8].get(), sizeof(BodyEntry));
      if (i + 4 < bodyCount) Prefetch(_bodies[i + 4]->Owner, sizeof(Rigidbody));
      PollBody(*_bodies[i]);
    }
  }
  // One pass over the colliders: those unchanged move now, the changed ones are rebuilt where
  // they stand (and whatever binding marks dirty on the way is rebuilt too). While no collider's
  // settings and no layer changed, a collider none of whose transforms changed since its last
  // poll would find what that poll found, and is passed over after reading its change stamps.
  // Each link of the chain is asked for ahead, the nearer the more links it takes to find; the
  // collider and its object only for those that will be polled.
  const bool settingsSame =
      Collider::SettingsChanges() == _colliderChangesSeen && GameObject::LayerChanges() == _layerChangesSeen;
  _colliderChangesSeen = Collider::SettingsChanges();
  _layerChangesSeen = GameObject::LayerChanges();
  const std::uint64_t clock = Transform::ChangeClock();
  const auto unchanged = [&](const ColliderEntry& entry) {
    return settingsSame && entry.Pose != nullptr && !entry.Pose->ChangedSince(entry.PolledAt);
  };
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 16 < count) Prefetch(_entries[i + 16].get(), StampBytes);
    if (i + 8 < count && _entries[i + 8]->Pose != nullptr) Prefetch(_entries[i + 8]->Pose, sizeof(Transform));
    if (i + 4 < count && _entries[i + 4]->Pose != nullptr) {
      if (const Transform* parent = _entries[i + 4]->Pose->GetParent()) Prefetch(parent, sizeof(Transform));
    }
    if (i + 2 < count && !unchanged(*_entries[i + 2])) {
      Prefetch(_entries[i + 2].get(), PolledBytes);
      Prefetch(_entries[i + 2]->Owner, ColliderBytes);
    }
    ColliderEntry& entry = *_entries[i];
    if (unchanged(entry)) continue;
    entry.PolledAt = clock;
    Poll(entry);
    if (!entry.Dirty && entry.Object != nullptr && !(entry.IsDriver && IsSimulated(entry))) PlaceFromTransform(entry);
  }
  Refresh();
  if (_simulatedDirty) SortSimulated();
  for (BodyEntry* body : _simulated) PushBody(*body);

  _world->stepSimulation(deltaTime, 0, deltaTime);

  for (BodyEntry* body : _simulated) WriteBack(*body);
  // Settled bodies have the velocities the last full pass gave them.
  if (BodiesSettled(deltaTime) && _settledAt != _scanNumber) return;
  for (const auto& body : _bodies) {
    if (!body->Kinematic) continue;
    if (body->Driver == nullptr || body->Driver->Object == nullptr) {
      body->Velocity = glm::vec3(0.0f);
    } else if (body->KinematicSavedAt == _scanNumber) {
      body->Velocity = ToGlm(body->Driver->RigidObject->getLinearVelocity());
    }  // else Bullet left the velocity as it was when last read here
  }
}

void BulletScene::PushBody(BodyEntry& body) {
  ColliderEntry& entry = *body.Driver;
  btRigidBody& rigid = *entry.RigidObject;
  Rigidbody& rigidbody = *body.Owner;
  // Moved by code since the last write-back: the body jumps there, as in the classic engine.
  if (!SamePose(entry.Position, entry.Rotation, entry.NowPosition, entry.NowRotation)) {
    entry.Position = entry.NowPosition;
    entry.Rotation = entry.NowRotation;
    rigid.setCenterOfMassTransform(ToBt(entry.Position, entry.Rotation));
    _world->updateSingleAabb(&rigid);
    Moved(entry);
  }
  rigid.setLinearVelocity(ToBt(rigidbody._velocity));
  rigid.setAngularVelocity(ToBt(rigidbody._angularVelocity));
  if (rigidbody._pendingForce != glm::vec3(0.0f)) {
    rigid.applyCentralForce(ToBt(rigidbody._pendingForce));
    rigidbody._pendingForce = glm::vec3(0.0f);
  }
  body.Velocity = rigidbody._velocity;
}

void BulletScene::WriteBack(BodyEntry& body) {
  ColliderEntry& driver = *body.Driver;
  btRigidBody& rigid = *driver.RigidObject;
  Rigidbody& rigidbody = *body.Owner;
  const btTransform& pose = rigid.getWorldTransform();
  driver.Position = ToGlm(pose.getOrigin());
  driver.Rotation = glm::normalize(ToGlm(pose.getRotation()));
  const glm::quat rotation = driver.Rotation * glm::inverse(body.OffsetRotation);
  Transform& transform = *rigidbody.GetTransform();
  transform.SetPosition(driver.Position - rotation * body.OffsetPosition);
  transform.SetRotation(rotation);
  rigidbody._velocity = ToGlm(rigid.getLinearVelocity());
  rigidbody._angularVelocity = ToGlm(rigid.getAngularVelocity());
  _world->updateSingleAabb(&rigid);
  Moved(driver);

  // The body's other colliders ride along now, so that queries see them where the body is.
  for (ColliderEntry* entry : body.Colliders) {
    if (entry == &driver || entry->Object == nullptr) continue;
    const WorldPose at = PoseOf(*entry->Owner->GetTransform());
    entry->NowPosition = at.Position + at.Rotation * (entry->Shape.Center * at.Scale);
    entry->NowRotation = at.Rotation;
    PlaceFromTransform(*entry);
  }
}

void BulletScene::SortSimulated() {
  _simulated.clear();
  for (const auto& body : _bodies) {
    if (!body->Kinematic && body->Driver != nullptr && body->Driver->Object != nullptr) _simulated.push_back(body.get());
  }
  std::sort(_simulated.begin(), _simulated.end(), [](const BodyEntry* a, const BodyEntry* b) {
    return a->Depth != b->Depth ? a->Depth < b->Depth : a->Key < b->Key;
  });
  _simulatedDirty = false;
}

}  // namespace Engine::Physics
