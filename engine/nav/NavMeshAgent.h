// An agent that stands on a navigation surface. While enabled it keeps its object on the
// surface: when code moves the transform, the agent follows the move along the surface and
// stops at its edges, so an object translated past the edge of a wall stays on the wall (the
// point reached is the surface point nearest the move's target among those reachable from
// where the agent stood, at the surface's height). Given a destination, it walks the path
// there with its speed, acceleration and braking, turning toward its direction of travel.
//
// The agent does its work in the navigation step, a Late-phase hook (see NavSystem.h). On
// enabling it places itself on the nearest surface within PlacementRange of its transform;
// when there is none it is off the surface (IsOnNavMesh false) until a surface is built under
// it or code moves it onto one. A disabled agent never touches its transform, and forgets its
// path. UpdatePosition false lets the agent move on its own (NextPosition) without reading or
// writing the transform; UpdateRotation false leaves the rotation to the game.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/nav/Fwd.h"
#include "engine/nav/NavMeshPath.h"

namespace Engine::Nav {

class NavMeshAgent : public CloneComponent<NavMeshAgent> {
 public:
  float Speed = 3.5f;             // metres per second at most
  float AngularSpeed = 120.0f;    // degrees per second
  float Acceleration = 8.0f;      // metres per second squared, both speeding up and braking
  float StoppingDistance = 0.0f;  // brakes to stand this far (along the path) from the destination
  bool UpdatePosition = true;
  bool UpdateRotation = true;

  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& other);  // the settings only: a copy is placed afresh
  NavMeshAgent& operator=(const NavMeshAgent&) = delete;
  ~NavMeshAgent() override;

  // Places the agent (and its transform) on the surface point nearest `position` within
  // PlacementRange, dropping its path. False, with nothing changed, when there is no such
  // point or the agent is not enabled.
  bool Warp(glm::vec3 position);
  // Plans a path from where the agent stands; a target that can't be reached gives a path to
  // the nearest reachable point. False when the agent is off the surface (logged) or the
  // target is not within PlacementRange of the surface.
  bool SetDestination(glm::vec3 target);
  void ResetPath();
  bool HasPath() const { return _hasPath; }
  glm::vec3 GetDestination() const { return _destination; }
  const NavMeshPath& GetPath() const { return _path; }

  // A stopped agent keeps its path but does not walk it (it is still held on the surface).
  bool IsStopped() const { return _stopped; }
  void SetStopped(bool stopped);

  bool IsOnNavMesh() const;
  NavMeshSurface* GetSurface() const;
  // Along the rest of the path; 0 without a path.
  float RemainingDistance() const;
  glm::vec3 Velocity() const { return _velocity; }
  glm::vec3 NextPosition() const { return _position; }

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

  // ---- For the navigation step ----
  void Step(float deltaTime);
  // The surface was rebuilt or emptied (or another appeared): stand on it afresh.
  void OnSurfaceChanged(const NavMeshSurface& surface);

 private:
  bool Place(glm::vec3 position);
  void LeaveSurface();
  void Replan();
  void FollowCodeMove(glm::vec3 target);
  void Walk(float deltaTime);
  void Turn(float deltaTime);
  void WriteTransform();

  Ref<NavMeshSurface> _surface;
  PolyRef _poly = 0;
  glm::vec3 _position{0.0f};
  glm::vec3 _writtenPosition{0.0f};  // the transform's position after the agent last set or read it
  glm::vec3 _velocity{0.0f};
  glm::vec3 _destination{0.0f};
  NavMeshPath _path;
  std::size_t _nextCorner = 0;
  bool _hasPath = false;
  bool _stopped = false;
  bool _registered = false;
};

}  // namespace Engine::Nav

LF_TYPE_NAME(Engine::Nav::NavMeshAgent, "Engine.NavMeshAgent");
