// A Heal pick (HealSignal) heals the hero to its full health, the maximum of its health bar.
// A card named Heal that changed nothing would cheat the player of a pick, so the pick alone
// heals; any HealTag that older content may still make is cleared with it.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::PlayerUpgrade {

class HealProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;  // HealSignal
  Engine::Ecs::Filter* _tags = nullptr;     // HealTag
  Engine::Ecs::Filter* _heroes = nullptr;   // Player
};

}  // namespace Modules::QX::PlayerUpgrade
