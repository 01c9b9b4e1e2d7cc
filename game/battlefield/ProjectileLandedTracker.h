// Lands the enemy projectiles whose flight time is over: bursts or breaks them where they land,
// hurts (and, for stunning kinds, stuns) every hero within the damage radius of the landing point
// measured along the ground, and hands the projectile to the timed destructor. Several landings
// in one frame add their damage into the hero's one hit.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class AdsConfig;
class GameConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

struct Projectile;

class ProjectileLandedTracker final : public Engine::Ecs::ISystem {
 public:
  // Where an explosion plays above the landing point, and how a snowball's pieces scatter and go.
  static constexpr float ExplosionLift = 1.5f;
  static constexpr float SnowPiecesLifetime = 2.0f;
  static constexpr float SnowPiecesShrinkTime = 0.2f;
  static constexpr float SnowPiecesEndScale = 0.01f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Explode(const Projectile& projectile);
  void BreakSnowball(const Projectile& projectile) const;
  void HitHeroes(Engine::Ecs::Entity entity, const Projectile& projectile);

  Data::GameConfig* _config = nullptr;
  Data::AdsConfig* _adsConfig = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _flying = nullptr;   // Projectile; not LandedTag
  Engine::Ecs::Filter* _heroes = nullptr;   // Player, OrvaneView
  Engine::Ecs::Filter* _revived = nullptr;  // RevivedTag
};

}  // namespace Modules::QX::Enemies
