// Tuning of bosses and mini-bosses: the summoning boss and the magician's summons, the
// elephant's and the yeti's volleys, the wall line that a boss keeps to once it has attacked,
// and the angle within which a boss's melee blow lands. The defaults are those of a new asset;
// the values are editor data (content/config/enemy_bosses.json).
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class EnemyBossesConfig : public Engine::Asset {
 public:
  // Share of its hit points the magician loses per summon.
  float MagicianLoseHPPercent = 0.0f;
  // Enemies the magician summons per attack (rounded up).
  float MagicianSummonOnAttack = 0.0f;
  // Seconds after a snow throw before the elephant moves again.
  float ElephantBeforeMoveWait = 2.1f;
  // Offset of the two side snowballs from the target.
  glm::vec3 ElephantSnowXOffset{8.0f, 0.0f, 0.0f};
  // An icicle starts above its target, up to this far to either side of it.
  float IcicleXPositionRange = 0.0f;
  // Height of an icicle's start above its target.
  float IcicleYPosition = 0.0f;
  // The z that a boss keeps to once it has attacked.
  float WallZPos = 0.0f;
  // A boss's melee blow lands only within this angle (degrees) of its facing.
  float AngleToHit = 0.0f;
  // Kept for the content; nothing reads it.
  float YetiBeforeMoveWait = 10.0f;
  // Offset of the side stones of the yeti's three-stone volley.
  glm::vec3 Yeti3StoneXOffset{8.0f, 0.0f, 0.0f};
  // Offset of the two stones of the yeti's two-stone volley.
  glm::vec3 Yeti2StoneXOffset{5.0f, 0.0f, 0.0f};
  // The yeti animator's float "attackSpeed".
  float YetiAttackSpeed = 1.0f;
  // Hit points the summoning boss loses between summons.
  float HPLoseToSpawn = 0.0f;
  // The summoning boss's uniform scale: x at no hit points left, y at full health.
  glm::vec2 SimpleBossScale{0.0f, 0.0f};

  void VisitFields(Engine::FieldVisitor& v) override {
    Engine::Asset::VisitFields(v);
    v.Field("MagicianLoseHPPercent", MagicianLoseHPPercent, Engine::Optional);
    v.Field("MagicianSummonOnAttack", MagicianSummonOnAttack, Engine::Optional);
    v.Field("ElephantBeforeMoveWait", ElephantBeforeMoveWait, Engine::Optional);
    v.Field("ElephantSnowXOffset", ElephantSnowXOffset, Engine::Optional);
    v.Field("IcicleXPositionRange", IcicleXPositionRange, Engine::Optional);
    v.Field("IcicleYPosition", IcicleYPosition, Engine::Optional);
    v.Field("WallZPos", WallZPos, Engine::Optional);
    v.Field("AngleToHit", AngleToHit, Engine::Optional);
    v.Field("YetiBeforeMoveWait", YetiBeforeMoveWait, Engine::Optional);
    v.Field("Yeti3StoneXOffset", Yeti3StoneXOffset, Engine::Optional);
    v.Field("Yeti2StoneXOffset", Yeti2StoneXOffset, Engine::Optional);
    v.Field("YetiAttackSpeed", YetiAttackSpeed, Engine::Optional);
    v.Field("HPLoseToSpawn", HPLoseToSpawn, Engine::Optional);
    v.Field("SimpleBossScale", SimpleBossScale, Engine::Optional);
  }
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::EnemyBossesConfig, "Modules.QX.Data.EnemyBossesConfig");

inline std::string_view Modules::QX::Data::EnemyBossesConfig::GetTypeName() const {
  return Engine::TypeName<EnemyBossesConfig>();
}
