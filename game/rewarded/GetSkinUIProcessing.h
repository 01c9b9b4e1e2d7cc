// Gives the get-skin offer, once per showing, the skin that the request for it carries.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Rewarded {

class GetSkinUIProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _shown = nullptr;   // GetSkinUIView, GetSkinUIShownTag
  Engine::Ecs::Filter* _toUnlock = nullptr;  // SkinToUnlock
};

}  // namespace Modules::QX::Rewarded
