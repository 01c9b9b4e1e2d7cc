// The air-strike boost: a bought strike plays its effect object, and the effect's hit moment adds
// the strike's damage to every enemy, applied by the hit handling later in the same frame.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class AdsConfig;
}

namespace Modules::QX::Rewarded {

class AirStrikeProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::AdsConfig* _adsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _bought = nullptr;   // AirStrikeSignal
  Engine::Ecs::Filter* _visuals = nullptr;  // AirStrikeVisual
  Engine::Ecs::Filter* _hit = nullptr;      // AirStrikeDamageSignal
  Engine::Ecs::Filter* _enemies = nullptr;  // Enemy
};

}  // namespace Modules::QX::Rewarded
