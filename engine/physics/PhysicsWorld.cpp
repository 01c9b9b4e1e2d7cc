// PhysicsWorld: the current world, its frame hooks, and the doors between the engine's
// colliders and bodies and the Bullet scene behind them.
#include "engine/physics/PhysicsWorld.h"

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/SceneQueries.h"

namespace Engine::Physics {
namespace {

// Ties a Bullet scene, a contact tracker and a query object together and publishes them as the one
// current world. Simulate advances the scene, then scans it for contacts; telling the behaviours
// is a separate, later call, made by a frame hook when a runtime was given. Colliders come in
// through Add and go out through Remove, and their _entry pointer tells whether they are in.
PhysicsWorld* g_world = nullptr;

void CollectEnabled(const Scene& scene, std::vector<Collider*>& out) {
  std::vector<Collider*> found;
  for (GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren(found);
  for (Collider* collider : found) {
    // A collider that is switched off or on an inactive object stays out; its OnEnable adds it
    // later.
    if (collider->IsActiveAndEnabled()) out.push_back(collider);
  }
}

}  // namespace

PhysicsWorld* World() { return g_world; }

PhysicsWorld::PhysicsWorld(Runtime* runtime) {
  // Thrown before g_world is touched, so the existing world stays current.
  if (g_world != nullptr) throw std::logic_error("Only one PhysicsWorld may exist at a time");
  _scene = std::make_unique<BulletScene>();
  _contacts = std::make_unique<ContactTracker>();
  _queries = std::make_unique<SceneQueries>(*_scene);
  g_world = this;
  if (runtime != nullptr) {
    _runtime = runtime;
    // Both hooks capture `this`, which is why the destructor has to remove them.
    _stepHook = runtime->AddHook(FramePhase::Physics, [this] { Simulate(Time::FixedDeltaTime()); });
    _contactsHook = runtime->AddHook(FramePhase::Contacts, [this] { DeliverContacts(); });
  }
  AdoptEnabledColliders();
}

void PhysicsWorld::AdoptEnabledColliders() {
  if (SceneManager::Current() == nullptr) return;
  // Gathered in full before the first Add, so no collider joins while the scenes are still being
  // walked.
  std::vector<Collider*> enabled;
  for (int i = 0; i < SceneManager::GetSceneCount(); ++i) CollectEnabled(SceneManager::GetSceneAt(i), enabled);
  CollectEnabled(SceneManager::DontDestroyOnLoadScene(), enabled);
  for (Collider* collider : enabled) Add(*collider);
}

PhysicsWorld::~PhysicsWorld() {
  // The runtime may have gone first; the stored pointer is followed only while it is still the
  // current one.
  if (_runtime != nullptr && Runtime::Current() == _runtime) {
    _runtime->RemoveHook(_stepHook);
    _runtime->RemoveHook(_contactsHook);
  }
  // Whatever outlives the world must not find its way back into it.
  for (const auto& entry : _scene->Entries()) entry->Owner->_entry = nullptr;
  for (const auto& body : _scene->Bodies()) body->Owner->_body = nullptr;
  // Cleared after the entries, because a collider with _entry set calls World()->Remove without a
  // null check.
  g_world = nullptr;
}

glm::vec3 PhysicsWorld::GetGravity() const { return _scene->GetGravity(); }
void PhysicsWorld::SetGravity(glm::vec3 gravity) { _scene->SetGravity(gravity); }

void PhysicsWorld::Simulate(float deltaTime) {
  // The negated test turns away NaN along with zero and negative steps.
  if (!(deltaTime > 0.0f)) return;
  _scene->Step(deltaTime);
  // The scan must follow the step, whose contacts it reads, and come before EndScan.
  _contacts->Scan(*_scene);
  _scene->EndScan();
}

void PhysicsWorld::DeliverContacts() { _contacts->Deliver(); }

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  return _queries->Raycast(origin, direction, hit, maxDistance, layerMask);
}

int PhysicsWorld::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, int layerMask) {
  return _queries->OverlapSphere(center, radius, results, layerMask);
}

int PhysicsWorld::SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction,
                                     std::span<RaycastHit> results, float maxDistance, int layerMask) {
  return _queries->SphereCast(origin, radius, direction, results, maxDistance, layerMask);
}

int PhysicsWorld::BoxCastNonAlloc(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                                  std::span<RaycastHit> results, glm::quat orientation, float maxDistance,
                                  int layerMask) {
  return _queries->BoxCast(center, halfExtents, direction, results, orientation, maxDistance, layerMask);
}

std::size_t PhysicsWorld::ColliderCount() const {
  std::size_t count = 0;
  for (const auto& entry : _scene->Entries()) count += entry->Object != nullptr ? 1 : 0;
  return count;
}

void PhysicsWorld::Add(Collider& collider) {
  // Adding a collider that is already in does nothing, so adoption and OnEnable may both reach it.
  if (collider._entry == nullptr) _scene->Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  ColliderEntry* entry = collider._entry;
  if (entry == nullptr) return;
  // The tracker is told first, while the entry is still in the scene.
  _contacts->Leaving(*entry);
  _scene->Remove(*entry);
}

// Goes by object id, not by entry, so the call can be made even when _entry is already null.
void PhysicsWorld::Destroying(Collider& collider) { _contacts->DeliverExitsOf(collider.GetId()); }

void PhysicsWorld::NoteRigidbody(Rigidbody& body) { _scene->NoteRigidbody(body.GetId()); }

void PhysicsWorld::ForgetRigidbody(Rigidbody& body) { _scene->ForgetRigidbody(body); }

}  // namespace Engine::Physics
