// Applies the frame's damage to enemies, once, after every source of the frame has added to it:
// the summed HittedSignal of each enemy counts as one hit, and each arrow hit as one more. A hit
// lowers health, plays the reaction, may show its number, lets the summoning boss call up help
// and shrink, and asks a dead enemy to be destroyed. One hit sound and one light pulse mark a
// strong enough hit, at most every few tenths of a second.
#pragma once

#include <string_view>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class EnemyBossesConfig;
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

struct Enemy;

class EnemyHittedProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::string_view HitHaptic = "LightImpact";

  // `playVibroDeltaTime`: the least time between two hit sounds and pulses.
  explicit EnemyHittedProcessing(float playVibroDeltaTime) : _playVibroDeltaTime(playVibroDeltaTime) {}

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void HitEnemy(Enemy& enemy, Engine::Ecs::Entity entity, float damage, bool isShowDamage);

  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Data::EnemyBossesConfig* _bossesConfig = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _hitted = nullptr;      // Enemy, HittedSignal
  Engine::Ecs::Filter* _bulletHits = nullptr;  // BulletHittedEnemySignal

  float _playVibroDeltaTime;
  float _lastVibroTime = -999.0f;
  bool _playVibroOnHit = false;
};

}  // namespace Modules::QX::Enemies
