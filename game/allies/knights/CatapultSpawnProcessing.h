// The catapult's throw: at its swing's throw moment during play, a knight leaves the catapult
// for a free landing point drawn at random and holds that point from then on. It becomes a
// knight on landing.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerAssistantsConfig;
}

namespace Modules::QX::PlayerAssistants {

struct Catapult;

class CatapultSpawnProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Throw(Catapult& catapult);

  Data::PlayerAssistantsConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _throwing = nullptr;  // Catapult, AnimationAttackEventSignal
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _knightPools = nullptr;  // KnightBodies
};

}  // namespace Modules::QX::PlayerAssistants
