// The view component of the coin template: spawning a coin marks its entity as a coin.
#pragma once

#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Rewarded {

class CoinParticleComponent final : public Engine::CloneComponent<CoinParticleComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::CoinParticleComponent, "Modules.QX.Rewarded.CoinParticleComponent");
