// The hero's death during play. The health carried to the next attempt becomes full; then, when
// a rewarded video is ready, the revive offer opens (the screen is asked for even before it
// exists, and a revive already taken on this level keeps it shut) and play pauses with the hero
// waiting on it; otherwise the hero is dead and the round is lost.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Hero {

class PlayerDestroyer final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Die(Engine::Ecs::Entity hero);
  void TryOfferRevive();
  void RequestReviveScreen();

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;     // GamePlayState
  Engine::Ecs::Filter* _dying = nullptr;        // Player, DestroySignal; not ReviveInProgressTag
  Engine::Ecs::Filter* _reviveViews = nullptr;  // PlayerReviveView
  bool _isReviveShow = false;
};

}  // namespace Modules::QX::Hero
