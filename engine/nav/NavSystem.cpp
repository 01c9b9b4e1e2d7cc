// The navigation registry and step: carving, then the agents, once a frame in the Late phase.
#include "engine/nav/NavSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace Engine::Nav {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  // std::remove shifts the kept pointers forward in their order and erase cuts the leftover tail.
  // An item that is not in the list changes nothing, so removing twice does no harm.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

NavSystem& NavSystem::Get() {
  // Never destroyed: surfaces held by templates in the process-wide template store may
  // unregister during static destruction, after a function-local static would be gone.
  static NavSystem& system = *new NavSystem;
  return system;
}

// Each surface answers with its own nearest point, and the straight distances decide between them.
// On a tie the surface registered first wins, since only a strictly smaller distance replaces it.
bool NavSystem::Locate(glm::vec3 point, float range, SurfacePoint& found) const {
  found = SurfacePoint{};
  float best = 0.0f;
  for (NavMeshSurface* surface : _surfaces) {
    if (!surface->IsUsable()) continue;
    PolyRef poly = 0;
    glm::vec3 nearest{0.0f};
    if (!surface->Locate(point, glm::vec3(range), poly, nearest)) continue;
    const float distance = glm::distance(point, nearest);
    if (found.Surface == nullptr || distance < best) {
      found = SurfacePoint{surface, poly, nearest};
      best = distance;
    }
  }
  return found.Surface != nullptr;
}

bool NavSystem::SamplePosition(glm::vec3 point, float maxDistance, NavMeshHit& hit) {
  hit = NavMeshHit{};
  SurfacePoint found;
  // Written as a negated comparison so that a NaN distance is refused along with a negative one.
  if (!(maxDistance >= 0.0f) || !Get().Locate(point, maxDistance, found)) return false;
  const float distance = glm::distance(point, found.Position);
  // Locate searches a box, whose corners lie farther out than its sides: with maxDistance 1, a
  // point offset by (1, 1, 1) is found at about 1.73 and must be dropped here.
  if (distance > maxDistance) return false;
  hit.Position = found.Position;
  hit.Distance = distance;
  hit.Hit = true;
  hit.Surface = found.Surface;
  return true;
}

void NavSystem::Add(NavMeshSurface& surface) { _surfaces.push_back(&surface); }

void NavSystem::Remove(NavMeshSurface& surface) {
  // The surface leaves the list before the agents are told, so an agent that looks for a new place
  // through Locate cannot land on it again.
  Erase(_surfaces, &surface);
  SurfaceChanged(surface);
  UpdateHook();
}

void NavSystem::Add(NavMeshAgent& agent) {
  // A second entry would step the agent twice a frame.
  if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) _agents.push_back(&agent);
  UpdateHook();
}

void NavSystem::Remove(NavMeshAgent& agent) {
  Erase(_agents, &agent);
  UpdateHook();
}

void NavSystem::Add(NavMeshObstacle& obstacle) {
  if (std::find(_obstacles.begin(), _obstacles.end(), &obstacle) == _obstacles.end()) _obstacles.push_back(&obstacle);
  UpdateHook();
}

void NavSystem::Remove(NavMeshObstacle& obstacle) {
  Erase(_obstacles, &obstacle);
  UpdateHook();
}

void NavSystem::SurfaceChanged(NavMeshSurface& surface) {
  for (NavMeshAgent* agent : _agents) agent->OnSurfaceChanged(surface);
}

// An obstacle that has already cut gives the volume it cut with, not where it stands now, so a
// tile rebuilt for another reason still matches its neighbours. The result is a shared buffer that
// the next call overwrites.
const std::vector<Detail::CarveVolume>& NavSystem::CarveVolumes() {
  _carveScratch.clear();
  for (const NavMeshObstacle* obstacle : _obstacles) {
    const Detail::CarveVolume* carved = obstacle->CarvedVolume();
    _carveScratch.push_back(carved != nullptr ? *carved : obstacle->CurrentVolume());
  }
  return _carveScratch;
}

void NavSystem::MarkDirty(glm::vec3 min, glm::vec3 max) {
  for (NavMeshSurface* surface : _surfaces) surface->MarkDirty(min, max);
  UpdateHook();
}

void NavSystem::UpdateCarving() {
  for (NavMeshObstacle* obstacle : _obstacles) {
    const Detail::CarveVolume now = obstacle->CurrentVolume();
    const Detail::CarveVolume* carved = obstacle->CarvedVolume();
    // The comparison is with the last cut, not the last frame, so slow drift adds up: at 0.06 a
    // step, the first step is ignored and the second, at 0.12, cuts again.
    if (carved != nullptr && !carved->DiffersFrom(now, CarveMoveThreshold)) continue;
    if (carved != nullptr) MarkDirty(carved->Min, carved->Max);
    MarkDirty(now.Min, now.Max);
    obstacle->SetCarvedVolume(now);
  }
  // Rebuilding waits until every obstacle has stored its new volume, because the tile builds read
  // those through CarveVolumes.
  for (NavMeshSurface* surface : _surfaces) surface->RebuildDirtyTiles();
}

void NavSystem::Step() {
  UpdateCarving();
  const float delta = Time::DeltaTime();
  for (NavMeshAgent* agent : _agents) agent->Step(delta);
  UpdateHook();
}

bool NavSystem::WantsHook() const {
  if (!_agents.empty() || !_obstacles.empty()) return true;
  return std::any_of(_surfaces.begin(), _surfaces.end(), [](const NavMeshSurface* s) { return s->HasDirtyTiles(); });
}

void NavSystem::UpdateHook() {
  Runtime* runtime = Runtime::Current();
  const bool hooked = !_hookToken.expired();
  if (runtime == nullptr) {
    _hookToken.reset();
    return;
  }
  const bool wanted = WantsHook();
  if (wanted && !hooked) {
    auto token = std::make_shared<int>(0);
    _hookToken = token;
    // Once this function returns, the lambda's copy is the token's only owner, so the weak pointer
    // expires when the lambda is destroyed.
    _hook = runtime->AddHook(FramePhase::Late, [this, token] { Step(); });
  } else if (!wanted && hooked) {
    runtime->RemoveHook(_hook);
    _hookToken.reset();
  }
}

}  // namespace Engine::Nav
