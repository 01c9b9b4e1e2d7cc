// The enemies' and battlefield's components: the live enemy and what its kind's view components
// put on it, waves and lanes, targeting and movement, attacks, climbing and ladders. Many other
// features read them (the round trackers, the hero, the allies, the upgrades and offers).
// Entity references held for later are packed with their generation, so a reference to an
// entity that is gone never resolves to a newer one.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/render/TransformRef.h"
#include "game/data/EnemyConfig.h"
#include "game/data/EnemyProjectileConfig.h"
#include "game/data/EnemyTypes.h"

namespace Engine {
class BoxCollider;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace Engine
namespace Engine::Fx {
class ParticleSystem;
}
namespace Engine::UI {
class Slider;
}
namespace Engine::Nav {
class NavMeshObstacle;
}

namespace Modules::QX::Enemies {

class EnemyAnimations;
class EnemyTemplate;
class LadderTemplate;
class ShowTakenDamageComponent;
class SnowballComponent;
class EnemyCanCatapultedComponent;
class MiniBossElephantComponent;
class BuyBarrelButton;
class BarrelShopUI;
class LadderDangerUI;

// The kinds of enemy projectile; the value keys GameConfig.EnemyProjectileConfigs.
enum class ProjectileType : int {
  CrossBow = 0,
  Barrel = 1,
  FireBall = 2,
  Icicle = 3,
  SnowBallBig = 4,
  BarrelMini = 5,
  StoneElephantMiniBoss = 6,
  SnowBallMini = 7,
  Boomerang = 8,
  StoneYetiBoss = 9,
};

// --- The live enemy ---

// An enemy on the field. Every system treats an entity with Enemy as a live enemy; it keeps the
// round open unless it carries ExcludeFromCountTag. Health is written only through SetHP.
struct Enemy {
  Data::EnemyConfig Config;
  float CurrentHP = 0.0f;
  Engine::Ref<Engine::UI::Slider> HPBar;
  Engine::Ref<EnemyAnimations> Animations;

  // Clamped to the bar's maximum from above only, so a killing blow leaves it at or below 0.
  void SetHP(float hp);
};

// Experience handed to whoever reads it with the enemy's DestroySignal.
struct ExpGiver {
  float ExpGain = 0.0f;
};

// An ordinary walker: heads for a ladder of its lane or a point at the wall.
struct SimpleEnemyTag {};
struct MeleeEnemyTag {};
struct RangeEnemyTag {};
// The hero and the allies may aim at it.
struct PlayerCanTargetTag {};
// A boss or mini-boss: the hero aims at it only when no ordinary enemy is in range.
struct LowPriorityEnemyTag {};
// An enemy that does not keep the round open (the enemy catapult).
struct ExcludeFromCountTag {};
// Bosses and mini-bosses; their own data joins with the bosses.
struct BossTag {};
struct MiniBossTag {};
struct MiniBossMagicianTag {};

// A ladder carrier and the ladder it carries as part of its body.
struct EnemyWithLadder {
  Engine::Ref<LadderTemplate> Ladder;
};
struct ShooterEnemy {
  Enemies::ProjectileType ProjectileType{};
  Engine::Render::TransformRef ProjectileSpawn;  // the muzzle
};
struct BarrelEnemy {
  Engine::Ref<Engine::GameObject> Barrel;  // the carried barrel
};
// A flying attacker that explodes on its target.
struct FlyEnemy {
  Engine::Ref<Engine::Fx::ParticleSystem> Explosion;
};
// The enemy catapult (not the hero's ally catapult).
struct Catapult {
  Engine::Render::TransformRef EnemyPlace;  // the seat
  Engine::Ecs::PackedEntity EnemySitting;   // Id -1 while the seat is free
};
// A walker that can ride an enemy catapult.
struct EnemyCanCatapulted {
  Engine::Ref<EnemyCanCatapultedComponent> View;
};
// Shows floating damage numbers.
struct ShowTakenDamage {
  Engine::Ref<ShowTakenDamageComponent> View;
};
// A rolling snowball and the riders that push it; they become enemies when it breaks.
struct SnowBall {
  std::vector<Engine::Ref<EnemyTemplate>> Enemies;
  Engine::Ref<SnowballComponent> View;
};
// A killed enemy's body, read by the corpse upgrades.
struct CorpseEffect {
  Engine::Ref<EnemyAnimations> Animations;
  float DisappearWaiter = 0.0f;
};
// One-frame: the enemy summons now.
struct SummonSignal {};
// One-frame: a request for one enemy projectile. Without a Target the shooter's own target is
// aimed at.
struct ShootSignal {
  Enemies::ProjectileType ProjectileType{};
  glm::vec3 ProjectileSpawn{0.0f};
  Engine::Ecs::PackedEntity ShooterEntity;
  std::optional<glm::vec3> Target;
};

// --- Waves and lanes ---

// The level's three spawn areas, one per lane; put on the level entity by the level template.
struct SpawnBox {
  Engine::Ref<Engine::BoxCollider> Left;
  Engine::Ref<Engine::BoxCollider> Center;
  Engine::Ref<Engine::BoxCollider> Right;
};
// On the spawn box once every wave of the level has been sent.
struct SpawnedTag {};
// One-frame, on a fresh entity: a wave was issued (also when none was left to send).
struct NextWaveSignal {};
// One-frame, on each new enemy from a wave.
struct SpawnedSignal {};
// The lane an enemy was sent on; never Random.
struct EnemyLine {
  Data::SpawnerType Line = Data::SpawnerType::Center;
};

// --- Targeting and movement ---

// What the enemy walks to or attacks: a ladder, the hero, a knight.
struct TargetedEntity {
  Engine::Ecs::PackedEntity TargetEntity;
  Engine::Render::TransformRef Target;
};
// A fixed point near the wall to walk to while no TargetedEntity is set.
struct MoveForward {
  glm::vec3 Target{0.0f};
};
// The wall slot a ladder carrier walks to.
struct TargetedPosition {
  glm::vec3 Position{0.0f};
};
// A timed factor on the enemy's speed (slows, freezes).
struct SpeedChanger {
  float SpeedMultiplier = 1.0f;
  float RemainingTime = 0.0f;  // seconds
};
struct OnIceTag {};
// Held in a fight with a knight, or riding a catapult: the movers leave it where it is.
struct FightingTag {};
struct FlyingTag {};
// Swinging: the movers leave it where it is.
struct AttackingTag {};
// A boss that has attacked once keeps to the wall's line.
struct BossInRangeTag {};
// A knight engaged this enemy.
struct Victim {
  Engine::Ecs::PackedEntity Attacker;
};

// --- Attacks ---

// One-frame, on the hero, a knight or a shield: the damage enemies dealt to it this frame.
struct EnemyHittedSignal {
  float Damage = 0.0f;
};
// When the enemy last started an attack (time service seconds).
struct EnemyReload {
  float LastAttackTime = 0.0f;
};

// --- Climbing ---

// The enemy is climbing a ladder (Ladder alive), the wall or a barricade (Ladder null).
struct Climbing {
  Engine::Ecs::PackedEntity Ladder;
  float StartTime = 0.0f;  // the current leg's start; 0 until the climb starts
  Engine::Render::TransformRef BeginTransform;
  Engine::Render::TransformRef EndTransform;
  glm::vec3 BeginPosition{0.0f};
  glm::vec3 EndPosition{0.0f};
};
// Marks a barricade climb: true while going up, false on the way down.
struct OnBarricade {
  bool IsMoveUp = false;
};
// The climb's start step has run.
struct StartClimbingTag {};
// One-frame: the enemy's climb trigger touched the wall.
struct WallTouchedSignal {};
// The enemy stands on top of the wall.
struct OnWallTag {};

// --- Ladders ---

struct Ladder {
  Engine::Render::TransformRef Begin;  // the foot
  Engine::Render::TransformRef End;    // the top
  Engine::Ref<Engine::Fx::ParticleSystem> OnLand;
  Engine::Ref<Engine::GameObject> ProgressBar;
  std::vector<float> BarYOnWallLevel;

  // Shows or hides the push bar at its height for the wall level (clamped lookup).
  void SetActiveProgressBar(bool value, int wallLevel);
};
// One-frame, on a new ladder's entity.
struct LadderSpawnedSignal {};
// A usable battlefield item (ladders and barrels).
struct ActiveItemTag {};
// The ladder stands against the wall.
struct LadderActiveTag {};
// The ladder is being pushed off; enemies that target it keep it as their target meanwhile.
struct LadderFallingTag {};
// A pushed-off ladder's trace, waiting for the kill sweep; the round stays open while one exists.
struct LadderFallen {
  Engine::Render::TransformRef Begin;
  Engine::Render::TransformRef End;
};

// One-frame, on a ladder's or barrel's entity: the hero held still in its trigger long enough.
struct PlayerInteractedSignal {};

// --- Bosses ---

// The summoning boss: its hit points at its last summons.
struct SimpleBoss {
  float LastSpawnHP = 0.0f;
};
// The stone-throwing yeti boss.
struct YetiBoss {
  Engine::Render::TransformRef ProjectileSpawn;
};
// The snow- and stone-throwing elephant mini-boss.
struct MiniBossElephant {
  Engine::Ref<MiniBossElephantComponent> View;
  Engine::Render::TransformRef ProjectileSpawn;
};
// The barrel-throwing mini-boss that walks its lane's wall line.
struct MiniBossBarrel {
  bool GoToLeft = false;
};
// The sideways patrol's direction; it starts to the right.
struct LeftRightMover {
  bool GoToLeft = false;
};
// Switches the sideways patrol on.
struct LeftRightMoverEnabledTag {};
enum class AttackType : int { Snow = 0, Stone = 1 };
// One-frame: the elephant's throw animation released its snow or its stone.
struct ElephantAttackSignal {
  AttackType Type = AttackType::Snow;
};
// One-frame: a boss's attack animation reached its attack moment.
struct BossAttackedSignal {};

// --- Enemy projectiles ---

// What a thrown snowball shows: the whole ball in flight, the broken one and its pieces, which
// fly apart on landing.
struct Snowball {
  Engine::Ref<Engine::GameObject> SnowBallVisual;
  Engine::Ref<Engine::GameObject> SnowBallDestroyed;
  std::vector<Engine::Ref<Engine::Rigidbody>> SnowBallParts;

  void VisitFields(Engine::FieldVisitor& visitor);
};
// An enemy projectile in flight from Start to TargetPosition over its Config.FlyTime.
struct Projectile {
  Data::EnemyProjectileConfig Config;
  bool HasExplosion = false;
  Engine::Ref<Engine::Fx::ParticleSystem> Explosion;
  bool IsSnowball = false;
  Enemies::Snowball Snowball;
  glm::vec3 Start{0.0f};
  glm::vec3 TargetPosition{0.0f};
  float SpawnTime = 0.0f;  // time service seconds
};
// The projectile has landed.
struct LandedTag {};
// The projectile stuns the hero it hits.
struct CanStunTag {};

// --- Ice puddles ---

// The level's puddle places that no puddle holds; each place at most once.
struct IcePuddleSpawner {
  std::vector<Engine::Render::TransformRef> SpawnPositionsAvailable;
};
// One puddle and the place it holds.
struct IcePuddle {
  Engine::Render::TransformRef SpawnPositionsOccupied;
};

// --- Battlefield items ---

// A bought barrel on top of the wall, copied from its slot's template at spawn.
struct Barrel {
  Engine::Ref<Engine::Nav::NavMeshObstacle> Obstacle;
  glm::vec3 FallPoint{0.0f};  // world position on the ground where it lands
  Engine::Ref<Engine::Collider> KillBox;
  Engine::Ref<Engine::GameObject> Visual;
  Engine::Ref<Engine::Fx::ParticleSystem> FallDown;
  Engine::Ref<Engine::Fx::ParticleSystem> Roll;
  Engine::Ref<Engine::GameObject> ProgressBar;
};
// One-frame, on its own entity: a shop button asked for one barrel.
struct BuyBarrelSignal {
  Engine::Ref<BuyBarrelButton> Clicked;
};
// Registered for removal only; nothing makes it.
struct BarrelShopShowedSignal {};
// On the barrel shop panel's screen entity.
struct BarrelShopUIView {
  Engine::Ref<BarrelShopUI> View;
};
struct BarrelShopSpawnedTag {};
// On the play screen's entity: the arrows that point to a ladder raised out of sight.
struct LadderDangerUIView {
  Engine::Ref<LadderDangerUI> View;
};

}  // namespace Modules::QX::Enemies

template <>
struct Engine::EnumNames<Modules::QX::Enemies::ProjectileType> {
  static constexpr EnumValue Values[] = {
      {"CrossBow", 0},   {"Barrel", 1},      {"FireBall", 2}, {"Icicle", 3},
      {"SnowBallBig", 4}, {"BarrelMini", 5}, {"StoneElephantMiniBoss", 6},
      {"SnowBallMini", 7}, {"Boomerang", 8}, {"StoneYetiBoss", 9},
  };
};

#define LF_ENEMY_TYPE_NAME(T) LF_TYPE_NAME(Modules::QX::Enemies::T, "Modules.QX.Enemies." #T)
LF_ENEMY_TYPE_NAME(Enemy);
LF_ENEMY_TYPE_NAME(ExpGiver);
LF_ENEMY_TYPE_NAME(SimpleEnemyTag);
LF_ENEMY_TYPE_NAME(MeleeEnemyTag);
LF_ENEMY_TYPE_NAME(RangeEnemyTag);
LF_ENEMY_TYPE_NAME(PlayerCanTargetTag);
LF_ENEMY_TYPE_NAME(LowPriorityEnemyTag);
LF_ENEMY_TYPE_NAME(ExcludeFromCountTag);
LF_ENEMY_TYPE_NAME(BossTag);
LF_ENEMY_TYPE_NAME(MiniBossTag);
LF_ENEMY_TYPE_NAME(MiniBossMagicianTag);
LF_ENEMY_TYPE_NAME(EnemyWithLadder);
LF_ENEMY_TYPE_NAME(ShooterEnemy);
LF_ENEMY_TYPE_NAME(BarrelEnemy);
LF_ENEMY_TYPE_NAME(FlyEnemy);
LF_ENEMY_TYPE_NAME(Catapult);
LF_ENEMY_TYPE_NAME(EnemyCanCatapulted);
LF_ENEMY_TYPE_NAME(ShowTakenDamage);
LF_ENEMY_TYPE_NAME(SnowBall);
LF_ENEMY_TYPE_NAME(CorpseEffect);
LF_ENEMY_TYPE_NAME(SummonSignal);
LF_ENEMY_TYPE_NAME(ShootSignal);
LF_ENEMY_TYPE_NAME(SpawnBox);
LF_ENEMY_TYPE_NAME(SpawnedTag);
LF_ENEMY_TYPE_NAME(NextWaveSignal);
LF_ENEMY_TYPE_NAME(SpawnedSignal);
LF_ENEMY_TYPE_NAME(EnemyLine);
LF_ENEMY_TYPE_NAME(TargetedEntity);
LF_ENEMY_TYPE_NAME(MoveForward);
LF_ENEMY_TYPE_NAME(TargetedPosition);
LF_ENEMY_TYPE_NAME(SpeedChanger);
LF_ENEMY_TYPE_NAME(OnIceTag);
LF_ENEMY_TYPE_NAME(FightingTag);
LF_ENEMY_TYPE_NAME(FlyingTag);
LF_ENEMY_TYPE_NAME(AttackingTag);
LF_ENEMY_TYPE_NAME(BossInRangeTag);
LF_ENEMY_TYPE_NAME(Victim);
LF_ENEMY_TYPE_NAME(EnemyHittedSignal);
LF_ENEMY_TYPE_NAME(EnemyReload);
LF_ENEMY_TYPE_NAME(Climbing);
LF_ENEMY_TYPE_NAME(OnBarricade);
LF_ENEMY_TYPE_NAME(StartClimbingTag);
LF_ENEMY_TYPE_NAME(WallTouchedSignal);
LF_ENEMY_TYPE_NAME(OnWallTag);
LF_ENEMY_TYPE_NAME(Ladder);
LF_ENEMY_TYPE_NAME(LadderSpawnedSignal);
LF_ENEMY_TYPE_NAME(ActiveItemTag);
LF_ENEMY_TYPE_NAME(LadderActiveTag);
LF_ENEMY_TYPE_NAME(LadderFallingTag);
LF_ENEMY_TYPE_NAME(LadderFallen);
LF_ENEMY_TYPE_NAME(PlayerInteractedSignal);
LF_ENEMY_TYPE_NAME(SimpleBoss);
LF_ENEMY_TYPE_NAME(YetiBoss);
LF_ENEMY_TYPE_NAME(MiniBossElephant);
LF_ENEMY_TYPE_NAME(MiniBossBarrel);
LF_ENEMY_TYPE_NAME(LeftRightMover);
LF_ENEMY_TYPE_NAME(LeftRightMoverEnabledTag);
LF_ENEMY_TYPE_NAME(ElephantAttackSignal);
LF_ENEMY_TYPE_NAME(BossAttackedSignal);
LF_ENEMY_TYPE_NAME(Projectile);
LF_ENEMY_TYPE_NAME(LandedTag);
LF_ENEMY_TYPE_NAME(CanStunTag);
LF_ENEMY_TYPE_NAME(IcePuddleSpawner);
LF_ENEMY_TYPE_NAME(IcePuddle);
LF_ENEMY_TYPE_NAME(Barrel);
LF_ENEMY_TYPE_NAME(BuyBarrelSignal);
LF_ENEMY_TYPE_NAME(BarrelShopShowedSignal);
LF_ENEMY_TYPE_NAME(BarrelShopUIView);
LF_ENEMY_TYPE_NAME(BarrelShopSpawnedTag);
LF_ENEMY_TYPE_NAME(LadderDangerUIView);
#undef LF_ENEMY_TYPE_NAME
