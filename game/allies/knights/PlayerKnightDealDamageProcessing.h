// A knight's blow lands at its swing's attack moment: its target, or the enemy of its one-off
// strike, takes the knight's damage. Striking a boss or a mini-boss costs the knight its life.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerAssistantsConfig;
}

namespace Modules::QX::PlayerAssistants {

class PlayerKnightDealDamageProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  bool IsBig(Engine::Ecs::Entity enemy) const;

  Data::PlayerAssistantsConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _targeted = nullptr;  // AnimationAttackEventSignal, Targeted
  Engine::Ecs::Filter* _oneHit = nullptr;    // AnimationAttackEventSignal, KnightTryOneHit
};

}  // namespace Modules::QX::PlayerAssistants
