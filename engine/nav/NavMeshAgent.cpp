// Navigation agent: placement, following code moves along the surface, walking a path.
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"

namespace Engine::Nav {
namespace {

// A path corner closer than this (or than this frame's step) counts as passed.
constexpr float CornerReach = 0.05f;

// Drops the height, so that corner distances, speed and heading are measured on the ground plane.
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : CloneComponent(other),
      Speed(other.Speed),
      AngularSpeed(other.AngularSpeed),
      Acceleration(other.Acceleration),
      StoppingDistance(other.StoppingDistance),
      UpdatePosition(other.UpdatePosition),
      UpdateRotation(other.UpdateRotation) {}

NavMeshAgent::~NavMeshAgent() {
  // Freed without its callbacks (a scene torn down without them): the step must not keep it.
  if (_registered) NavSystem::Get().Remove(*this);
}

void NavMeshAgent::OnEnable() {
  _registered = true;
  NavSystem::Get().Add(*this);
  _velocity = glm::vec3(0.0f);
  // Recording the transform's position here stops the first Step from taking it for a move made by
  // code.
  _writtenPosition = GetTransform()->GetPosition();
  _position = _writtenPosition;
  if (Place(_position) && UpdatePosition) WriteTransform();
}

void NavMeshAgent::OnDisable() {
  LeaveSurface();
  ResetPath();
  _registered = false;
  NavSystem::Get().Remove(*this);
}

bool NavMeshAgent::Place(glm::vec3 position) {
  // Members change only after a successful search; Warp relies on this to leave the agent as it
  // was on failure.
  SurfacePoint found;
  if (!NavSystem::Get().Locate(position, PlacementRange, found)) return false;
  _surface = found.Surface;
  _poly = found.Poly;
  _position = found.Position;
  return true;
}

void NavMeshAgent::LeaveSurface() {
  _surface = {};
  _poly = 0;
}

bool NavMeshAgent::IsOnNavMesh() const { return IsActiveAndEnabled() && _poly != 0 && _surface.Get() != nullptr; }

NavMeshSurface* NavMeshAgent::GetSurface() const { return IsOnNavMesh() ? _surface.Get() : nullptr; }

bool NavMeshAgent::Warp(glm::vec3 position) {
  if (!IsActiveAndEnabled() || !Place(position)) return false;
  ResetPath();
  if (UpdatePosition) WriteTransform();
  return true;
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
  if (!IsOnNavMesh()) {
    const GameObject* owner = GetGameObject();
    Log::Warning(fmt::format("NavMeshAgent on '{}': a destination needs an enabled agent that stands on a "
                             "navigation surface",
                             owner != nullptr ? owner->GetName() : GetName()));
    return false;
  }
  // PathFrom clears and fills _path itself, so a failure has already lost the previous path;
  // ResetPath brings the other path state into line.
  if (!_surface->PathFrom(_poly, _position, target, _path)) {
    ResetPath();
    return false;
  }
  // The requested target is kept, not the point the path ends at, so that Replan can get closer if
  // a rebuilt surface allows it.
  _destination = target;
  _hasPath = true;
  _nextCorner = 0;
  return true;
}

void NavMeshAgent::ResetPath() {
  _hasPath = false;
  _path.Clear();
  _nextCorner = 0;
  _velocity = glm::vec3(0.0f);
}

void NavMeshAgent::SetStopped(bool stopped) {
  _stopped = stopped;
  if (stopped) _velocity = glm::vec3(0.0f);
}

float NavMeshAgent::RemainingDistance() const {
  const auto& corners = _path.Corners;
  if (!_hasPath || _nextCorner >= corners.size()) return 0.0f;
  // Straight to the next corner, then along the remaining segments: 2 to the corner and segments
  // of 3 and 4 give 9.
  float distance = glm::distance(_position, corners[_nextCorner]);
  for (std::size_t i = _nextCorner; i + 1 < corners.size(); ++i) distance += glm::distance(corners[i], corners[i + 1]);
  return distance;
}

// Unlike SetDestination, this keeps the old destination; on success the velocity survives too, so
// a rebuild doesn't make a walking agent start from rest.
void NavMeshAgent::Replan() {
  if (_surface.Get() == nullptr || !_surface->PathFrom(_poly, _position, _destination, _path)) {
    ResetPath();
    return;
  }
  _nextCorner = 0;
}

void NavMeshAgent::OnSurfaceChanged(const NavMeshSurface& surface) {
  // A rebuild replaces tiles and with them their polygon references, so _poly can't be carried
  // over and has to be looked up again.
  const bool standing = _poly != 0 && _surface.Get() != nullptr;
  // An agent on another surface stays there; one on this surface, or on none, stands afresh.
  if (standing && _surface.Id() != surface.GetId()) return;
  // An agent without a surface may have been moved by code since, so its transform is the better
  // starting point, unless UpdatePosition is off.
  const glm::vec3 from = standing || !UpdatePosition ? _position : GetTransform()->GetPosition();
  LeaveSurface();
  if (!Place(from)) {
    _position = from;
    ResetPath();
    return;
  }
  // The old corners may lead through ground that has just been cut away.
  if (_hasPath) Replan();
}

void NavMeshAgent::Step(float deltaTime) {
  if (UpdatePosition) {
    const glm::vec3 now = GetTransform()->GetPosition();
    // The exact comparison works because WriteTransform stores the value read back from the
    // transform, so rounding inside the transform doesn't look like a move.
    if (now != _writtenPosition) {
      _writtenPosition = now;
      if (_poly != 0 && _surface.Get() != nullptr) {
        // An agent on a surface slides along it toward the new point; only one without a surface
        // is placed by nearest point, which could otherwise put it across a wall.
        FollowCodeMove(now);
      } else if (!Place(now)) {
        _position = now;
      }
    }
  }
  // Checked again because Place above may have just found a surface, or failed to.
  if (_poly == 0 || _surface.Get() == nullptr) {
    _velocity = glm::vec3(0.0f);
    return;
  }
  if (!_hasPath || _stopped) {
    _velocity = glm::vec3(0.0f);
  } else if (deltaTime > 0.0f) {
    Walk(deltaTime);
  }
  // Also runs for a stopped or pathless agent, which is what pulls an object moved past an edge
  // back onto the surface.
  if (UpdatePosition) WriteTransform();
  if (UpdateRotation && deltaTime > 0.0f) Turn(deltaTime);
}

void NavMeshAgent::FollowCodeMove(glm::vec3 target) {
  glm::vec3 reached{0.0f};
  const PolyRef poly = _surface->MoveAlong(_poly, _position, target, reached);
  // The old position stands when the move fails, and Step then writes it back over the code's
  // move.
  if (poly == 0) return;
  _poly = poly;
  _position = reached;
}

void NavMeshAgent::Walk(float deltaTime) {
  const auto& corners = _path.Corners;
  if (corners.empty()) return;
  // Fast agents need a wider reach: at 5 m/s and 0.02 s the step is 0.1, above CornerReach, and a
  // corner within it would be overshot and turned back to. The last corner is never skipped, and
  // corner 0, the start point, normally passes at once.
  const float stepGuess = glm::length(_velocity) * deltaTime;
  while (_nextCorner + 1 < corners.size() &&
         glm::length(Flat(corners[_nextCorner] - _position)) <= std::max(CornerReach, stepGuess)) {
    ++_nextCorner;
  }
  const glm::vec3 toCorner = Flat(corners[_nextCorner] - _position);
  const float toCornerLength = glm::length(toCorner);
  const bool lastCorner = _nextCorner + 1 == corners.size();

  // Braking: the fastest speed from which the agent can still stop at the stopping distance.
  const float spare = RemainingDistance() - StoppingDistance;
  // From v² = 2as: with acceleration 8 and 0.25 m to spare the limit is 2 m/s. At the default
  // speed of 3.5, braking starts about 0.77 m before the stopping point.
  const float wanted = spare > 0.0f ? std::min(Speed, std::sqrt(2.0f * Acceleration * spare)) : 0.0f;
  const glm::vec3 desired = toCornerLength > 1e-5f ? toCorner * (wanted / toCornerLength) : glm::vec3(0.0f);
  // Limits the change of velocity, in direction as well as size: acceleration 8 over 0.02 s allows
  // 0.16 m/s.
  _velocity = Math::MoveTowards(_velocity, desired, Acceleration * deltaTime);

  glm::vec3 step = _velocity * deltaTime;
  if (lastCorner && glm::length(step) >= toCornerLength) step = toCorner;  // land on the end, never past it
  glm::vec3 reached{0.0f};
  const PolyRef poly = _surface->MoveAlong(_poly, _position, _position + step, reached);
  if (poly == 0) {
    _velocity = glm::vec3(0.0f);
    return;
  }
  // What the surface allowed (sliding along an edge, landing) is the velocity.
  _velocity = Flat(reached - _position) / deltaTime;
  _poly = poly;
  _position = reached;
}

void NavMeshAgent::Turn(float deltaTime) {
  const glm::vec3 heading = Flat(_velocity);
  // Below about 0.001 m/s there is no usable direction, so the agent keeps its last rotation.
  if (glm::dot(heading, heading) < 1e-6f) return;
  Transform& transform = *GetTransform();
  transform.SetRotation(
      Math::RotateTowards(transform.GetRotation(), Math::LookRotation(heading), AngularSpeed * deltaTime));
}

void NavMeshAgent::WriteTransform() {
  Transform& transform = *GetTransform();
  // An unchanged position is not set again, which spares the transform a needless write.
  if (transform.GetPosition() != _position) transform.SetPosition(_position);
  _writtenPosition = transform.GetPosition();
}

void NavMeshAgent::VisitFields(FieldVisitor& visitor) {
  Behaviour::VisitFields(visitor);
  // Only the settings are fields; position, path and stopped state are not.
  visitor.Field("speed", Speed, Optional);
  visitor.Field("angularSpeed", AngularSpeed, Optional);
  visitor.Field("acceleration", Acceleration, Optional);
  visitor.Field("stoppingDistance", StoppingDistance, Optional);
  visitor.Field("updatePosition", UpdatePosition, Optional);
  visitor.Field("updateRotation", UpdateRotation, Optional);
}

}  // namespace Engine::Nav
