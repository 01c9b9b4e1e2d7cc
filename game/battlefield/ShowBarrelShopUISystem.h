// Starts play when asked to skip the lobby: any ShowBarrelShopTag becomes a GamePlayState, and
// every such tag goes. It stands early in the game group, so a tag made by the next-level
// handler late in one frame starts play in the next. No shop screen is shown.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Enemies {

class ShowBarrelShopUISystem final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _requests = nullptr;  // ShowBarrelShopTag
};

}  // namespace Modules::QX::Enemies
