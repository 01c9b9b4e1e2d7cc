// Enemy blows at the attack moment of their animation: a melee enemy's blow and a boss's blow set
// the victim's damage for the frame (two blows on one victim in one frame count once, the later
// one), while flyers and projectiles later in the frame add to it. A boss hits only what stands
// within its hit angle in front of it. Bosses and mini-bosses hit a revived hero softer on the
// level the rewarded tuning names.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class AdsConfig;
class EnemyBossesConfig;
class GameConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

class EnemyAttackedProcessing final : public Engine::Ecs::ISystem {
 public:
  // Below this product of the two vectors' lengths the boss counts as facing its target.
  static constexpr double DegenerateLengths = 1e-15;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void HitTarget(Engine::Ecs::Entity attacker, float damage);
  float Damage(Engine::Ecs::Entity attacker, bool boss) const;

  Data::GameConfig* _config = nullptr;
  Data::AdsConfig* _adsConfig = nullptr;
  Data::EnemyBossesConfig* _bossesConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _melee = nullptr;    // Enemy, TargetedEntity, AnimationAttackEventSignal; not BossTag
  Engine::Ecs::Filter* _bosses = nullptr;   // Enemy, BossTag, OrvaneView, TargetedEntity, AnimationAttackEventSignal
  Engine::Ecs::Filter* _revived = nullptr;  // RevivedTag
};

}  // namespace Modules::QX::Enemies
