// The Inspire rank talent: every in-round level-up (PowerUpSignal) heals the hero to full.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
}

namespace Modules::QX::PlayerTalents {

class InspireTalentProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _powerUps = nullptr;  // PowerUpSignal
  Engine::Ecs::Filter* _heroes = nullptr;    // Player
};

}  // namespace Modules::QX::PlayerTalents
