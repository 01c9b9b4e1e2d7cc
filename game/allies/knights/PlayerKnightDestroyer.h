// Knights asked to die: the body greys, goes limp with a push and sinks, no knight system sees
// it again, the entity goes after twice the body time, and the knight's point is free at once.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerAssistantsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerAssistants {

class PlayerKnightDestroyer final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::GameConfig* _game = nullptr;
  Data::PlayerAssistantsConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _dying = nullptr;  // PlayerKnight, RagdollRef, OccupiedPoint, DestroySignal
  Engine::Ecs::Filter* _catapults = nullptr;  // Catapult
  Engine::Ecs::Filter* _places = nullptr;     // NecromancyPoints
};

}  // namespace Modules::QX::PlayerAssistants
