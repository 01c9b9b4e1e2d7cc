// During play a knight lets its enemy go when the enemy is dead, gone, climbing, or has stayed
// outside the agro radius longer than the knight's patience; the enemy is then free for another
// knight and stops fighting. Runs every frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerAssistantsConfig;
}

namespace Modules::QX::PlayerAssistants {

class PlayerKnightAgroRemoveTracker final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  bool KeepsTarget(Engine::Ecs::Entity knight, float now);

  Ecs::TimeService* _time = nullptr;
  Data::PlayerAssistantsConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _knights = nullptr;   // PlayerKnight, OrvaneView, Targeted, NavMeshAgentRef
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
};

}  // namespace Modules::QX::PlayerAssistants
