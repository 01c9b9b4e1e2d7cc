// The run's shared enumerations: the 35 in-round upgrades (the value indexes the per-world
// level array, and the names travel in analytics events) and the five heroes (the value
// indexes the hero-level array).
#pragma once

#include <cstddef>
#include <iterator>

#include "engine/core/Fields.h"

namespace Modules::QX::Data {

// Saved level arrays are indexed by these values, so renumbering or reordering would attach stored
// levels to other upgrades. The values must also run from 0 without gaps, because the serializer
// builds its list of types by casting 0 to 34. A new type goes at the end, with the count and the
// name table below extended to match.
enum class PlayerUpgradeType : int {
  TripleShoot = 0,
  Ricochet = 1,
  ExplosionShoot = 2,
  IncreaseSpeed = 3,
  DecreaseReload = 4,
  MoreHP = 5,
  Heal = 6,
  IncreaseDamage = 7,
  DecreasesActiveItemActivation = 8,
  CritShoot = 9,
  Headshot = 10,
  StrongWall = 11,
  LifeDrain = 12,
  Money = 13,
  Frost = 14,
  Spikes = 15,
  Saw = 16,
  Barricade = 17,
  FireShot = 18,
  Necromancy = 19,
  PoisonShot = 20,
  Catapult = 21,
  ElectricShot = 22,
  Cannon = 23,
  Drone = 24,
  SimpleArcher = 25,
  PoisonArcher = 26,
  FireArcher = 27,
  FrostArcher = 28,
  ElectricArcher = 29,
  Shield = 30,
  CrossShot = 31,
  FrostCorpse = 32,
  ExplosionCorpse = 33,
  BladeCircle = 34,
};

inline constexpr std::size_t PlayerUpgradeTypeCount = 35;

// The same rule holds here: hero levels are stored by these values, and the heroes config casts 0
// to 4 to fill its default order.
enum class PlayerSkinType : int {
  Archer = 0,
  StormTrooper = 1,
  Ninja = 2,
  Magician = 3,
  Military = 4,
};

inline constexpr std::size_t PlayerSkinTypeCount = 5;

}  // namespace Modules::QX::Data

// More than display text: PlayerUpgrades walks this table to reset its levels, so a type left out
// here would not be reset.
template <>
struct Engine::EnumNames<Modules::QX::Data::PlayerUpgradeType> {
  static constexpr EnumValue Values[] = {
      {"TripleShoot", 0},     {"Ricochet", 1},
      {"ExplosionShoot", 2},  {"IncreaseSpeed", 3},
      {"DecreaseReload", 4},  {"MoreHP", 5},
      {"Heal", 6},            {"IncreaseDamage", 7},
      {"DecreasesActiveItemActivation", 8},
      {"CritShoot", 9},       {"Headshot", 10},
      {"StrongWall", 11},     {"LifeDrain", 12},
      {"Money", 13},          {"Frost", 14},
      {"Spikes", 15},         {"Saw", 16},
      {"Barricade", 17},      {"FireShot", 18},
      {"Necromancy", 19},     {"PoisonShot", 20},
      {"Catapult", 21},       {"ElectricShot", 22},
      {"Cannon", 23},         {"Drone", 24},
      {"SimpleArcher", 25},   {"PoisonArcher", 26},
      {"FireArcher", 27},     {"FrostArcher", 28},
      {"ElectricArcher", 29}, {"Shield", 30},
      {"CrossShot", 31},      {"FrostCorpse", 32},
      {"ExplosionCorpse", 33}, {"BladeCircle", 34},
  };
};

template <>
struct Engine::EnumNames<Modules::QX::Data::PlayerSkinType> {
  static constexpr EnumValue Values[] = {
      {"Archer", 0}, {"StormTrooper", 1}, {"Ninja", 2}, {"Magician", 3}, {"Military", 4},
  };
};

// These compare only the number of entries. A wrong name or number within a full table still
// compiles, so each pair has to match its enumerator by hand.
static_assert(std::size(Engine::EnumNames<Modules::QX::Data::PlayerUpgradeType>::Values) ==
              Modules::QX::Data::PlayerUpgradeTypeCount);
static_assert(std::size(Engine::EnumNames<Modules::QX::Data::PlayerSkinType>::Values) ==
              Modules::QX::Data::PlayerSkinTypeCount);
