// Starts knights' swings. A reloaded knight swings at its target once the target is within its
// attack radius or held in melee with it, whatever the distance; a reloaded knight without a
// target swings once at an enemy that walked into its attack trigger.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerAssistantsConfig;
}

namespace Modules::QX::PlayerAssistants {

class PlayerKnightAttackProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void StrikeTarget(Engine::Ecs::Entity knight);

  Data::PlayerAssistantsConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _engaged = nullptr;  // PlayerKnight, OrvaneView, Targeted; not WaitTimer
  Engine::Ecs::Filter* _touched = nullptr;  // PlayerKnight, KnightTryToAttackSignal; not Targeted, WaitTimer
};

}  // namespace Modules::QX::PlayerAssistants
