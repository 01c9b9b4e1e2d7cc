// Which colliders touch, step by step, and the callbacks that follow. After each step the
// tracker gathers the touching pairs (solid ones from Bullet's contact manifolds, trigger ones
// by an overlap test of the broadphase's pairs) into a sorted list and compares it with the
// last one: new trigger pairs enter, vanished ones exit, new solid pairs start a
// collision. Colliders leaving the world end their trigger pairs as pending exits.
//
// A crowd standing still costs little: a trigger pair neither of whose colliders moved since it
// was last tested keeps that test's answer (kept in the pair itself), and a scan with nothing
// moved, no pair made or dropped and no solid contact about finds what the last one found.
//
// Events hold object ids, never bare pointers, so that a callback destroying or disabling
// anything leaves the rest of the delivery safe.
#pragma once

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/detail/Entries.h"

namespace Engine::Physics {

class BulletScene;

class ContactTracker {
 public:
  // Reads the contacts that the scene's step just made: solid pairs from Bullet's manifolds,
  // trigger pairs by testing the broadphase's pairs for overlap.
  void Scan(BulletScene& scene);
  // The entry leaves the world: its trigger pairs end with exits in the next delivery.
  void Leaving(const ColliderEntry& entry);
  // Pending exits involving the collider, delivered now (it is being destroyed).
  void DeliverExitsOf(ObjectId collider);
  void Deliver();

 private:
  enum class PairKind : std::uint8_t { Trigger, Collision };
  enum class EventKind : std::uint8_t { None, TriggerExit, TriggerEnter, CollisionEnter };

  struct Pair {
    std::uint64_t KeyA = 0;  // KeyA < KeyB
    std::uint64_t KeyB = 0;
    PairKind Kind = PairKind::Trigger;
    const ColliderEntry* A = nullptr;
    const ColliderEntry* B = nullptr;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};  // from B towards A
  };
  struct Side {
    ObjectId Collider;
    ObjectId Object;
    ObjectId BodyObject;  // the rigid body's object, when another than Object
    glm::vec3 Velocity{0.0f};
    // This side's collider left the world: its own behaviours hear the exit even when its
    // object was switched off, so a trigger learns that what stood in it is gone.
    bool Left = false;
  };
  struct Event {
    EventKind Kind = EventKind::None;
    std::uint64_t KeyA = 0;
    std::uint64_t KeyB = 0;
    Side A;
    Side B;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};  // from B towards A
  };

  static bool Before(const Pair& a, const Pair& b);
  void Touching(PairKind kind, const ColliderEntry* a, const ColliderEntry* b, glm::vec3 point, glm::vec3 normal);
  void Compare();
  static Side SideOf(const ColliderEntry& entry);
  static bool Involves(const Event& event, ObjectId collider);
  Event MakeEvent(EventKind kind, const Pair& pair) const;
  void Run(const Event& event);
  void SendTrigger(const Side& self, const Side& other, bool enter);
  void SendCollision(const Side& self, const Side& other, glm::vec3 point, glm::vec3 normal);
  template <class Call>
  void CallBehaviours(ObjectId object, bool evenInactive, const Call& call);

  std::vector<Pair> _previous;  // touching after the last step, sorted
  std::vector<Pair> _current;
  std::size_t _previousCollisions = 0;  // solid pairs among _previous
  bool _previousEdited = false;         // pairs were taken out of _previous since the last scan
  std::uint64_t _lastScan = 0;          // the scene's scan number at the last scan
  std::uint64_t _lastPairChanges = 0;   // the broadphase's pair changes then
  std::vector<Event> _events;        // from the last steps, not yet delivered
  std::vector<Event> _pendingExits;  // from colliders that left the world
  std::vector<Event> _delivering;
  std::size_t _cursor = 0;
  std::vector<Event> _flushing;
  std::vector<ObjectId> _receivers;  // a stack: deliveries may nest
};

}  // namespace Engine::Physics
