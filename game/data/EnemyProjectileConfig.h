// The tuning of each kind of enemy projectile (GameConfig.EnemyProjectileConfigs): its template,
// damage, flight arc and time, damage radius and stun. Every kind a shooter throws needs an entry;
// a throw of a kind without one is logged and dropped. A FlyTime of 0 or less is a flight that is
// over at once: the projectile sits on its landing point and lands in the next frame.
#pragma once

#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "framework/utils/OrvaneSerializedDictionary.h"

namespace Modules::QX::Enemies {
class EnemyProjectileTemplate;
// Named with its values in game/enemies/Components.h.
enum class ProjectileType : int;
}  // namespace Modules::QX::Enemies

namespace Modules::QX::Data {

struct EnemyProjectileConfig {
  Engine::Ref<Enemies::EnemyProjectileTemplate> ProjectilePrefab;
  float Damage = 0.0f;
  // Height share over the normalised flight time: 0 at the start point, 1 at the landing point;
  // values above 1 arc over it.
  Engine::Anim::AnimationCurve FlyCurve;
  float FlyTime = 0.0f;  // seconds
  float DamageRadius = 0.0f;
  bool CanStun = false;
  float StunDuration = 0.0f;  // seconds

  void VisitFields(Engine::FieldVisitor& visitor);
};

struct EnemyProjectileConfigs : Utils::OrvaneSerializedDictionary<Enemies::ProjectileType, EnemyProjectileConfig> {
  // The two lists, kinds by name. Defined beside the kinds' names so that content may use them.
  void VisitFields(Engine::FieldVisitor& visitor);

  // The kind's entry; null for a kind the content left out.
  const EnemyProjectileConfig* Find(Enemies::ProjectileType type) const;
};

}  // namespace Modules::QX::Data
