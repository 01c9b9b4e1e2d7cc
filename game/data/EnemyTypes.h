// The enemy kinds, the lanes and the wave kinds. An enemy kind's value keys its configuration row
// (GameConfig.EnemyConfigs) and its template and roster data (LevelsConfig.Enemies); a lane's
// value keys the spawn area of its lane and its stretch of wall (GameConfig.WallPoint).
#pragma once

#include <string_view>

#include "engine/core/Fields.h"

namespace Modules::QX::Data {

enum class EnemyTypes : int {
  Simple = 0,
  Ladder = 1,
  Armor1 = 2,
  Armor2 = 3,
  Armor3 = 4,
  Runner = 5,
  Tutorial = 6,
  Shooter = 7,
  Barrel = 8,
  Fly = 9,
  MiniBossBarrel = 10,
  MiniBossMagician = 11,
  BossSimple = 12,
  BossKnight = 13,
  BossAlien = 14,
  BossDino = 15,
  MiniBossYeti = 16,
  Catapult = 17,
  MiniBossElephant = 18,
  BossYeti = 19,
  SnowThrower = 20,
  SimpleSnow = 21,
  LadderSnow = 22,
  RunnerSnow = 23,
  ShooterSnow = 24,
  Armor1Snow = 25,
  Armor2Snow = 26,
  Armor3Snow = 27,
  Snowball = 28,
};

// The lane an enemy is sent on; Random is only ever a wave's wish, never an enemy's lane.
enum class SpawnerType : int { Left = 0, Center = 1, Right = 2, Random = 3 };

// A classic wave sends a fixed number of one kind; a roster ("Roaster") wave spends a budget.
enum class WaveType : int { Classic = 0, Roaster = 1 };

// The kind's name as content writes it; "" for a value outside the enumeration.
std::string_view EnemyTypeName(EnemyTypes type);

}  // namespace Modules::QX::Data

template <>
struct Engine::EnumNames<Modules::QX::Data::EnemyTypes> {
  static constexpr EnumValue Values[] = {
      {"Simple", 0},         {"Ladder", 1},       {"Armor1", 2},        {"Armor2", 3},
      {"Armor3", 4},         {"Runner", 5},       {"Tutorial", 6},      {"Shooter", 7},
      {"Barrel", 8},         {"Fly", 9},          {"MiniBossBarrel", 10}, {"MiniBossMagician", 11},
      {"BossSimple", 12},    {"BossKnight", 13},  {"BossAlien", 14},    {"BossDino", 15},
      {"MiniBossYeti", 16},  {"Catapult", 17},    {"MiniBossElephant", 18}, {"BossYeti", 19},
      {"SnowThrower", 20},   {"SimpleSnow", 21},  {"LadderSnow", 22},   {"RunnerSnow", 23},
      {"ShooterSnow", 24},   {"Armor1Snow", 25},  {"Armor2Snow", 26},   {"Armor3Snow", 27},
      {"Snowball", 28},
  };
};

template <>
struct Engine::EnumNames<Modules::QX::Data::SpawnerType> {
  static constexpr EnumValue Values[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}, {"Random", 3}};
};

template <>
struct Engine::EnumNames<Modules::QX::Data::WaveType> {
  static constexpr EnumValue Values[] = {{"Classic", 0}, {"Roaster", 1}};
};

inline std::string_view Modules::QX::Data::EnemyTypeName(EnemyTypes type) {
  for (const Engine::EnumValue& value : Engine::EnumNames<EnemyTypes>::Values) {
    if (value.Value == static_cast<int>(type)) return value.Name;
  }
  return {};
}
