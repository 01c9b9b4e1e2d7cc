// Contact pairs from Bullet's manifolds, their differences step to step, and the behaviour
// callbacks they become.
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Shapes.h"

namespace Engine::Physics {
namespace {

// Solid colliders touch within the contact offset, or when the solver pushed them apart (a
// fast body is stopped by a contact found short of the surface).
constexpr float ContactOffset = 0.01f;

// A penetrating point has a negative distance and passes the first test. A point 0.03 away fails
// it and counts only if the solver applied an impulse there.
bool Touches(const btManifoldPoint& point) {
  return point.getDistance() <= ContactOffset || point.getAppliedImpulse() > 0.0f;
}

// Null-safe, for ids that may have been destroyed by an earlier callback.
GameObject* AsGameObject(Object* object) { return object != nullptr ? object->AsGameObject() : nullptr; }
Behaviour* AsBehaviour(Object* object) { return object != nullptr ? object->AsBehaviour() : nullptr; }
Collider* AsCollider(Object* object) { return object != nullptr ? object->AsCollider() : nullptr; }

// The cast is unchecked, so the user pointer of a collision object in this world must be a
// ColliderEntry or null. Callers skip null.
const ColliderEntry* EntryOf(const btCollisionObject* object) {
  return static_cast<const ColliderEntry*>(object->getUserPointer());
}

// A trigger pair's last test, in the pair's user slot (which Bullet zeroes for a new pair and
// leaves alone): the scan number times two, plus one when the two overlapped.
static_assert(sizeof(void*) >= sizeof(std::uint64_t), "the scan number must fit in a pair's user slot");

// Reuses the pair's last answer while neither collider has moved since. A test in scan 7 that
// found an overlap stores 7 * 2 + 1 = 15; later 15 >> 1 gives back 7 and the low bit the answer.
// It holds while both MovedAt values are at most 7, since a move stamped 7 was already seen by
// scan 7. A slot of 0 means never tested, which works because scan numbers start at 1.
bool OverlapOf(btBroadphasePair& pair, const btCollisionObject& objectA, const ColliderEntry& a,
               const btCollisionObject& objectB, const ColliderEntry& b, std::uint64_t scan) {
  const auto cached = reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1);
  const std::uint64_t testedAt = cached >> 1u;
  if (testedAt != 0 && a.MovedAt <= testedAt && b.MovedAt <= testedAt) return (cached & 1u) != 0;
  const bool overlap = ShapesOverlap(*a.Shape3d, objectA.getWorldTransform(), *b.Shape3d, objectB.getWorldTransform());
  pair.m_internalInfo1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>((scan << 1u) | (overlap ? 1u : 0u)));
  return overlap;
}

}  // namespace

// The one order behind the sort, the removal of duplicates and the merge in Compare, which go
// wrong if they disagree. Point and Normal are left out, so a contact that slides along a surface
// remains the same pair.
bool ContactTracker::Before(const Pair& a, const Pair& b) {
  return std::tie(a.KeyA, a.KeyB, a.Kind) < std::tie(b.KeyA, b.KeyB, b.Kind);
}

// Puts the lower key first, so two colliders make the same pair whichever way round Bullet lists
// them: keys 9 and 4 become KeyA 4 and KeyB 9. The normal is flipped with the swap, so it still
// points from B towards A.
void ContactTracker::Touching(PairKind kind, const ColliderEntry* a, const ColliderEntry* b, glm::vec3 point,
                              glm::vec3 normal) {
  Pair pair;
  pair.Kind = kind;
  pair.Point = point;
  pair.Normal = normal;
  if (b->Key < a->Key) {
    std::swap(a, b);
    pair.Normal = -pair.Normal;
  }
  pair.KeyA = a->Key;
  pair.KeyB = b->Key;
  pair.A = a;
  pair.B = b;
  _current.push_back(pair);
}

void ContactTracker::Scan(BulletScene& scene) {
  btDispatcher& dispatcher = *scene.World().getDispatcher();
  const std::uint64_t scan = scene.ScanNumber();
  const std::uint64_t pairChanges = scene.Broadphase().PairChanges();
  const int manifolds = dispatcher.getNumManifolds();
  // Any manifold forces a full scan, because its distances and impulses have to be read again. An
  // edited _previous does too, as it is no longer what the last scan found.
  const bool same = manifolds == 0 && _previousCollisions == 0 && !_previousEdited && scene.LastChange() <= _lastScan &&
                    pairChanges == _lastPairChanges;
  // These are updated before the early return, so that the next scan measures changes from this
  // one even when nothing was compared.
  _lastScan = scan;
  _lastPairChanges = pairChanges;
  _previousEdited = false;
  if (same) return;

  _current.clear();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const ColliderEntry* a = EntryOf(manifold.getBody0());
    const ColliderEntry* b = EntryOf(manifold.getBody1());
    if (a == nullptr || b == nullptr || a->Trigger || b->Trigger) continue;
    // Index of the touching point with the smallest distance, or -1 for none. Distances 0.005,
    // -0.02 and 0.3 without impulses give 1: the third point does not touch, and the second lies
    // deeper than the first.
    int deepest = -1;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& candidate = manifold.getContactPoint(p);
      if (!Touches(candidate)) continue;
      if (deepest < 0 || candidate.getDistance() < manifold.getContactPoint(deepest).getDistance()) deepest = p;
    }
    if (deepest < 0) continue;
    const btManifoldPoint& point = manifold.getContactPoint(deepest);
    // Bullet's normal points from body1 towards body0.
    Touching(PairKind::Collision, a, b, ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
             ToGlm(point.m_normalWorldOnB));
  }

  btBroadphasePairArray& overlapping = scene.Broadphase().getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < overlapping.size(); ++i) {
    // Taken by reference, not copied, because OverlapOf stores its answer in the pair for later
    // scans.
    btBroadphasePair& pair = overlapping[i];
    const auto* objectA = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const ColliderEntry* a = EntryOf(objectA);
    const ColliderEntry* b = EntryOf(objectB);
    if (a == nullptr || b == nullptr || !(a->Trigger || b->Trigger)) continue;
    if (OverlapOf(pair, *objectA, *a, *objectB, *b, scan)) {
      Touching(PairKind::Trigger, a, b, glm::vec3(0.0f), glm::vec3(0.0f));
    }
  }
  Compare();
}

// Walks two sorted lists side by side. With (1,2) and (1,5) before and (1,5) and (3,4) now, all
// triggers, (1,2) exits, (1,5) yields nothing and (3,4) enters. The entries behind _previous are
// read for exits, so Leaving must take an entry's pairs out before that entry is reused or freed.
void ContactTracker::Compare() {
  std::sort(_current.begin(), _current.end(), Before);
  // Two colliders may share several manifolds; only one pair is kept, or the merge would report
  // the surplus as new.
  _current.erase(std::unique(_current.begin(), _current.end(),
                             [](const Pair& x, const Pair& y) { return !Before(x, y) && !Before(y, x); }),
                 _current.end());

  // Events of earlier steps may still await delivery. Only those added from here on are sorted, so
  // steps stay in order.
  const std::size_t firstNew = _events.size();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < _previous.size() || j < _current.size()) {
    if (j == _current.size() || (i < _previous.size() && Before(_previous[i], _current[j]))) {
      // A solid pair that parts ends silently; touching again later makes a new CollisionEnter.
      if (_previous[i].Kind == PairKind::Trigger) _events.push_back(MakeEvent(EventKind::TriggerExit, _previous[i]));
      ++i;
    } else if (i == _previous.size() || Before(_current[j], _previous[i])) {
      const EventKind kind = _current[j].Kind == PairKind::Trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
      _events.push_back(MakeEvent(kind, _current[j]));
      ++j;
    } else {
      ++i;
      ++j;
    }
  }
  // Exits, then enters, then collision starts; each by the colliders' ids.
  std::sort(_events.begin() + static_cast<std::ptrdiff_t>(firstNew), _events.end(), [](const Event& x, const Event& y) {
    return std::tie(x.Kind, x.KeyA, x.KeyB) < std::tie(y.Kind, y.KeyA, y.KeyB);
  });
  _previous.swap(_current);
  _previousCollisions = static_cast<std::size_t>(
      std::count_if(_previous.begin(), _previous.end(), [](const Pair& pair) { return pair.Kind == PairKind::Collision; }));
}

// Copies ids and velocity now, so delivery needs no entry. BodyObject stays unset when the body
// sits on the collider's own object, which would otherwise hear each event twice.
ContactTracker::Side ContactTracker::SideOf(const ColliderEntry& entry) {
  Side side;
  side.Collider = entry.Owner->GetId();
  side.Object = entry.Owner->GetGameObject()->GetId();
  if (entry.Body != nullptr) {
    const ObjectId bodyObject = entry.Body->Owner->GetGameObject()->GetId();
    if (!(bodyObject == side.Object)) side.BodyObject = bodyObject;
    side.Velocity = entry.Body->Velocity;
  }
  return side;
}

ContactTracker::Event ContactTracker::MakeEvent(EventKind kind, const Pair& pair) const {
  Event event;
  event.Kind = kind;
  event.KeyA = pair.KeyA;
  event.KeyB = pair.KeyB;
  event.A = SideOf(*pair.A);
  event.B = SideOf(*pair.B);
  event.Point = pair.Point;
  event.Normal = pair.Normal;
  return event;
}

// Closes the gaps in place, which keeps _previous sorted for the next merge. Solid pairs are
// dropped without an event. The entry must still have its owner and body here, since MakeEvent
// reads them.
void ContactTracker::Leaving(const ColliderEntry& entry) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _previous.size(); ++i) {
    const Pair& pair = _previous[i];
    if (pair.A == &entry || pair.B == &entry) {
      if (pair.Kind == PairKind::Trigger) {
        Event exit = MakeEvent(EventKind::TriggerExit, pair);
        (pair.A == &entry ? exit.A : exit.B).Left = true;
        _pendingExits.push_back(exit);
      }
    } else {
      _previous[kept++] = pair;
    }
  }
  if (kept != _previous.size()) _previousEdited = true;
  _previous.resize(kept);
}

bool ContactTracker::Involves(const Event& event, ObjectId collider) {
  return event.A.Collider == collider || event.B.Collider == collider;
}

void ContactTracker::DeliverExitsOf(ObjectId collider) {
  // _flushing is used as a stack: a nested call works above its own base and trims back to it,
  // leaving the outer call's events untouched.
  const std::size_t base = _flushing.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _pendingExits.size(); ++i) {
    if (Involves(_pendingExits[i], collider)) {
      _flushing.push_back(_pendingExits[i]);
    } else {
      _pendingExits[kept++] = _pendingExits[i];
    }
  }
  _pendingExits.resize(kept);
  // Destroyed by a callback in the middle of a delivery: its exits still due come now.
  for (std::size_t i = _cursor + 1; i < _delivering.size(); ++i) {
    Event& event = _delivering[i];
    if (event.Kind == EventKind::TriggerExit && Involves(event, collider)) {
      _flushing.push_back(event);
      // Blanked rather than erased, so that Deliver's cursor stays valid and the exit is not sent
      // a second time.
      event.Kind = EventKind::None;
    }
  }
  for (std::size_t i = base; i < _flushing.size(); ++i) {
    const Event event = _flushing[i];  // a copy: nested flushes may grow the list
    Run(event);
  }
  _flushing.resize(base);
}

void ContactTracker::Deliver() {
  // _delivering is empty here, so the swap also empties _pendingExits; exits queued by callbacks
  // wait there for the next delivery. _cursor is a member so that DeliverExitsOf can tell which
  // events are still due.
  _delivering.swap(_pendingExits);
  _delivering.insert(_delivering.end(), _events.begin(), _events.end());
  _events.clear();
  for (_cursor = 0; _cursor < _delivering.size(); ++_cursor) {
    const Event event = _delivering[_cursor];
    Run(event);
  }
  _delivering.clear();
  _cursor = 0;
}

void ContactTracker::Run(const Event& event) {
  switch (event.Kind) {
    case EventKind::TriggerEnter:
    case EventKind::TriggerExit: {
      const bool enter = event.Kind == EventKind::TriggerEnter;
      SendTrigger(event.A, event.B, enter);
      SendTrigger(event.B, event.A, enter);
      break;
    }
    case EventKind::CollisionEnter:
      SendCollision(event.A, event.B, event.Point, event.Normal);
      // The stored normal points towards A, so it is negated for B: each side gets a normal
      // pointing towards itself.
      SendCollision(event.B, event.A, event.Point, -event.Normal);
      break;
    case EventKind::None:
      break;
  }
}

// Runs call on each behaviour of the object until it returns false. Whether the object may be
// reached is asked again before each one, since an earlier callback may have switched it off.
template <class Call>
void ContactTracker::CallBehaviours(ObjectId objectId, bool evenInactive, const Call& call) {
  auto* object = AsGameObject(ResolveObject(objectId));
  const auto reachable = [&] {
    return SceneRuntime::IsLive(*object) && (evenInactive || object->IsActiveInHierarchy());
  };
  if (object == nullptr || !reachable()) return;
  // Ids first: a callback may add, remove or destroy components of this very object.
  const std::size_t base = _receivers.size();
  for (const auto& component : object->GetComponentList()) {
    if (component->AsBehaviour() != nullptr) _receivers.push_back(component->GetId());
  }
  for (std::size_t i = base; i < _receivers.size(); ++i) {
    auto* behaviour = AsBehaviour(ResolveObject(_receivers[i]));
    // Skips a behaviour that an earlier callback destroyed or detached from this object.
    if (behaviour == nullptr || behaviour->GetGameObject() != object) continue;
    if (!reachable()) break;
    if (!call(*behaviour)) break;
  }
  _receivers.resize(base);
}

void ContactTracker::SendTrigger(const Side& self, const Side& other, bool enter) {
  const auto call = [&](Behaviour& behaviour) {
    // Looked up anew for each behaviour, because the previous one may have destroyed either
    // collider; the rest then hear nothing.
    auto* mine = AsCollider(ResolveObject(self.Collider));
    auto* theirs = AsCollider(ResolveObject(other.Collider));
    if (mine == nullptr || theirs == nullptr) return false;
    if (enter) {
      behaviour.OnTriggerEnter(*theirs);
    } else {
      behaviour.OnTriggerExit(*theirs);
    }
    return true;
  };
  // Only exits reach a switched-off object, and only that of the collider that left.
  const bool evenInactive = !enter && self.Left;
  CallBehaviours(self.Object, evenInactive, call);
  if (self.BodyObject.Index != 0) CallBehaviours(self.BodyObject, evenInactive, call);
}

void ContactTracker::SendCollision(const Side& self, const Side& other, glm::vec3 point, glm::vec3 normal) {
  const auto call = [&](Behaviour& behaviour) {
    auto* mine = AsCollider(ResolveObject(self.Collider));
    auto* theirs = AsCollider(ResolveObject(other.Collider));
    if (mine == nullptr || theirs == nullptr || theirs->GetGameObject() == nullptr) return false;
    Collision collision;
    collision.Collider = theirs;
    collision.GameObject = theirs->GetGameObject();
    collision.Transform = theirs->GetTransform();
    collision.Point = point;
    collision.Normal = normal;
    // Velocity of the other side as seen from this one: self at (2,0,0) and other at (-1,0,0) give
    // (-3,0,0). Both were recorded when the event was made, so changes by earlier callbacks do not
    // show.
    collision.RelativeVelocity = other.Velocity - self.Velocity;
    behaviour.OnCollisionEnter(collision);
    return true;
  };
  CallBehaviours(self.Object, false, call);
  if (self.BodyObject.Index != 0) CallBehaviours(self.BodyObject, false, call);
}

}  // namespace Engine::Physics
