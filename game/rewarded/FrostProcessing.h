// The frost boost: a bought frost plays its effect object; the effect's moment freezes every
// enemy for FrostTime through a freeze entity that holds the enemies' pause marker, and when that
// entity's timer has run out every enemy thaws. Each frost has its own freeze entity, and each
// one thaws every enemy when its own time is up.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class AdsConfig;
}

namespace Modules::QX::Rewarded {

class FrostProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Freeze();
  void Thaw();

  Data::AdsConfig* _adsConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _bought = nullptr;   // FrostSignal
  Engine::Ecs::Filter* _visuals = nullptr;  // FrostVisual
  Engine::Ecs::Filter* _frost = nullptr;    // DoEnemyFrostSignal
  Engine::Ecs::Filter* _expired = nullptr;  // EnemiesFrozenTag without WaitTimer
  Engine::Ecs::Filter* _enemies = nullptr;  // Enemy
};

}  // namespace Modules::QX::Rewarded
