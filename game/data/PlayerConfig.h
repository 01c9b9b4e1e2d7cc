// The per-hero base values of the game configuration (GameConfig.PlayerConfigs): run speed,
// damage, health, targeting range, reload, bullet speed and the bullets' height curve. Every
// reader looks up the hero in use at the moment of use, so a change of hero takes effect on the
// next read.
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Fields.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {

struct PlayerConfig {
  float Speed = 0.0f;  // world units per second
  float Damage = 0.0f;
  float HP = 0.0f;
  // Height of a flying bullet over its normalised flight time.
  Engine::Anim::AnimationCurve FlyCurve;
  float ShootRange = 0.0f;  // targeting radius, compared squared
  float ReloadTime = 0.0f;  // seconds between shots when no talent replaces it
  float BulletSpeed = 0.0f;

  void VisitFields(Engine::FieldVisitor& visitor);
};

// Must hold every hero. A hero value outside the five (a damaged store, a bad cast) reads as
// Archer, and so does a hero the content left out.
struct PlayerConfigs : Utils::OrvaneSerializedDictionary<PlayerSkinType, PlayerConfig> {
  const PlayerConfig& Get(PlayerSkinType skin) const;
};

}  // namespace Modules::QX::Data
