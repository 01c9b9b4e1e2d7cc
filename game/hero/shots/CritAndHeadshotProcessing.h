// Crits and headshots on the frame's hits. A crit multiplies the hit's damage and shows it as a
// crit number; a headshot kills a weakened enemy outright (never a boss or mini-boss). Each
// chance grows with every normal hit since the last success (a hit by an arrow of the hero's
// own shot: not a bounce, not an extra triple-shot arrow), and the counters last as long as the
// game scene. It stands after the bullet spawner and before the life drain, which heals from the
// damage as changed here.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

struct BulletHittedEnemySignal;

class CritAndHeadshotProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  int NumberOfNonCrit() const { return _numberOfNonCrit; }
  int NumberOfNonHeadshot() const { return _numberOfNonHeadshot; }

 private:
  bool IsNormalHit(const BulletHittedEnemySignal& hit) const;
  void TryCrit(BulletHittedEnemySignal& hit, Engine::Ecs::Entity enemy, bool normal, int level);
  void TryHeadshot(BulletHittedEnemySignal& hit, Engine::Ecs::Entity enemy, bool normal, int level);

  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _hits = nullptr;  // BulletHittedEnemySignal
  int _numberOfNonCrit = 0;
  int _numberOfNonHeadshot = 0;
};

}  // namespace Modules::QX::Hero
