// The game's main configuration asset: the world and level structure (levels per world,
// checkpoint levels, world order and names), the hero's start pose, and the tuning of bullets,
// enemies, ladders, barrels and ice. Its values are editor data; the only defaults the game
// sets itself are PlayerShotTargetOffset and SnowBallDestroyPower. Its operations read the
// stored progress (ProgressionInfo).
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/EnemyConfig.h"
#include "game/data/EnemyProjectileConfig.h"
#include "game/data/EnemyTypes.h"
#include "game/data/PlayerConfig.h"
#include "game/data/WorldType.h"

namespace Modules::QX::Hero {
class BulletTemplate;
}
namespace Modules::QX::Enemies {
class IcePuddleTemplate;
}

namespace Modules::QX::Data {

class PlayerBonusesConfig;
class PlayerUpgrades;

// The two ends of a lane's stretch of wall.
struct WallPositions {
  glm::vec3 Left{0.0f};
  glm::vec3 Right{0.0f};
  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("Left", Left);
    v.Field("Right", Right);
  }
};

class GameConfig : public Engine::Asset {
 public:
  // World titles shown in the lobby.
  struct WorldNames : Utils::OrvaneSerializedDictionary<WorldType, std::string> {};

  int NextWorldEachLevel = 0;
  float MinDamageToPlayVibro = 0.0f;
  // Checkpoint levels, as level numbers within a world (1-based).
  std::vector<int> SaveProgressWaves;
  // The hero's arrow, instantiated whenever the pool has none free.
  Engine::Ref<Hero::BulletTemplate> BulletPrefab;
  // Added to a live target's position when a bullet aims at it.
  glm::vec3 PlayerShotTargetOffset{0.0f, 0.5f, 0.0f};
  glm::vec3 PlayerStartPosition{0.0f};
  glm::vec3 PlayerStartRotation{0.0f};  // Euler degrees
  // Per-hero base values; every hero has an entry.
  Data::PlayerConfigs PlayerConfigs;
  int NotShowShopAtWorld = 0;
  int ShowBarrelShopEachLevel = 0;
  int BarrelCost = 0;
  float ArmorLiveTime = 0.0f;
  glm::vec3 OnKillRagdollForcePush{0.0f};
  float OnKillForceRandomness = 0.0f;
  float CatapultedEnemyFly = 0.0f;
  float CatapultedEnemyJumpPower = 0.0f;
  // The ends of each lane's stretch of wall.
  struct WallPointDictionary : Utils::OrvaneSerializedDictionary<SpawnerType, WallPositions> {};
  WallPointDictionary WallPoint;
  // One row per enemy kind; never empty.
  std::vector<EnemyConfig> EnemyConfigs;
  // One entry per kind of enemy projectile that a shooter throws.
  Data::EnemyProjectileConfigs EnemyProjectileConfigs;
  float LadderStayToActivate = 0.0f;
  float LadderDisappearTime = 0.0f;
  float LadderWaitBeforeScaleDown = 0.0f;
  float BarrelStayToActivate = 0.0f;
  float BarrelInitRotateTime = 0.0f;
  float BarrelFloatDownTime = 0.0f;
  float BarrelOneStepMoveTime = 0.0f;
  WorldNames WorldsNames;
  // The order in which worlds are played and offered.
  std::vector<WorldType> WorldsOrder;
  // The ice puddle's template, copied onto each free place at the start of play.
  Engine::Ref<Enemies::IcePuddleTemplate> IcePuddlePrefab;
  float AddSpeedOnIcePuddle = 0.0f;
  float SnowBallDestroyPower = 1.0f;

  // The current world's number.
  int GetWorldNumber() const;
  // The level reached in the current world (1-based): the one being played or next to play.
  int GetWorldWaveNumber() const;
  // The first position of `world` in WorldsOrder; -1 when it is not listed.
  int GetWorldIndex(WorldType world) const;
  int GetCurrentWorldIndex() const;
  // Whether the current level is a checkpoint.
  bool IsSaveProgressWave() const;
  // The checkpoint to fall back to: the largest one at or below the current level, and never
  // below 1 (also when there is none).
  int FloorToSaveWave() const;

  // The kind's row: the first row of that kind. Tutorial is built in and never looked up; a
  // kind with no row logs an error and plays with row 0.
  EnemyConfig GetEnemyConfig(EnemyTypes type) const;
  // The hero's damage per arrow with the run's upgrades.
  float GetPlayerDamage(const PlayerUpgrades& upgrades, const PlayerBonusesConfig& bonuses) const;
  // The outer ends of the wall: the left lane's left end and the right lane's right end. A lane
  // missing from WallPoint reads as the origin.
  WallPositions GetOutPoints() const;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::GameConfig, "Modules.QX.Data.GameConfig");
