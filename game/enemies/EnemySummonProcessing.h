// Summons: an enemy at its summon moment calls up ordinary enemies around itself on its own
// lane, one for the summoning boss and the configured number (rounded up) for the magician,
// who pays for them with a share of its health.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class EnemyBossesConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

class EnemySummonProcessing final : public Engine::Ecs::ISystem {
 public:
  // How far from the summoner (in any direction, height included) a summoned enemy appears.
  static constexpr float SummonRadius = 3.0f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::EnemyBossesConfig* _bossesConfig = nullptr;
  Data::LevelsConfig* _levels = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _summoners = nullptr;  // Enemy, OrvaneView, SummonSignal, EnemyLine
};

}  // namespace Modules::QX::Enemies
