// A live enemy that walks into a raised ladder's trigger during play starts climbing it, from
// the ladder's foot to its top, following the ladder while it moves. A rolling snowball breaks on
// the ladder without giving experience; bosses and enemies already climbing pass. A contact with
// anything that is not a live enemy does nothing.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Enemies {

class LadderEnemyInteractedTracker final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Touch(Engine::Ecs::Entity ladder, Engine::Ecs::Entity other);

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _touched = nullptr;   // Ladder, Triggered
};

}  // namespace Modules::QX::Enemies
