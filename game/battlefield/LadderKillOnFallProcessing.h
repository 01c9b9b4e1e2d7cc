// The kill sweep along a pushed-off ladder: once a trace's wait has run out, a sphere swept from
// the ladder's foot to its top over the "Enemy" layer kills the ordinary enemies it touches (a
// normal kill, with experience). Bosses survive, and so do enemies climbing the wall or another
// ladder; enemies climbing the barricade do not. The trace then loses LadderFallen.
#pragma once

#include <array>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "engine/physics/RaycastHit.h"

namespace Modules::QX::Enemies {

class LadderKillOnFallProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float SweepRadius = 2.0f;
  // Directions shorter than this are no direction: the sweep then stays at the foot.
  static constexpr float MinimumLength = 0.00001f;

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Sweep(Engine::Ecs::Entity trace);
  void Kill(const Engine::Physics::RaycastHit& hit);

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _traces = nullptr;  // LadderFallen, no WaitTimer
  // Hits beyond the buffer are ignored.
  std::array<Engine::Physics::RaycastHit, 50> _hits{};
};

}  // namespace Modules::QX::Enemies
