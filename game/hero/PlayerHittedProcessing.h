// Enemy blows on the hero during play: health drops by the frame's damage, and a hero at 0 or
// below is asked to die. However many hits land in a frame, one hit sound and one light haptic
// pulse mark them. A hero waiting on the revive offer takes no damage.
#pragma once

#include <string_view>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Hero {

class PlayerHittedProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::string_view HitHaptic = "LightImpact";

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _hitted = nullptr;    // Player, EnemyHittedSignal; not ReviveInProgressTag
};

}  // namespace Modules::QX::Hero
