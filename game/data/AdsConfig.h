// Tuning of the rewarded offers (its RewardedConfig): the revive, the money roulette and its coin
// flight, the free level-up, the chest game, the skin unlocker and the boosts. Enemy damage reads
// the revived hero's boss factor from it too. The values are editor data; the defaults are those
// of a new record.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "framework/viewhub/ViewElement.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {

// The six sectors of the money roulette, named after their places around the wheel.
enum class RouletteSectorType : int { Top = 0, RightUp = 1, RightDown = 2, Bottom = 3, LeftDown = 4, LeftUp = 5 };

}  // namespace Modules::QX::Data

template <>
struct Engine::EnumNames<Modules::QX::Data::RouletteSectorType> {
  static constexpr EnumValue Values[] = {{"Top", 0},    {"RightUp", 1},  {"RightDown", 2},
                                         {"Bottom", 3}, {"LeftDown", 4}, {"LeftUp", 5}};
};

namespace Modules::QX::Data {

// The multiplier of each roulette sector; every sector placed on the wheel needs an entry.
struct RouletteData : Utils::OrvaneSerializedDictionary<RouletteSectorType, float> {};

// A pair of whole numbers (a range's two ends).
struct IntPair {
  int x = 0;
  int y = 0;
  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("x", x, Engine::Optional);
    v.Field("y", y, Engine::Optional);
  }
};

struct RewardedConfig {
  int LevelBoostShowFromLevel = 0;
  float LevelBoostWaitBeforeShow = 0.0f;
  float LevelBoostShowTime = 0.0f;
  float FrostTime = 0.0f;
  float AirStrikeDamage = 0.0f;
  float FreeBonusWaitBeforeContinue = 0.0f;
  int LevelUpShowFromLevel = 0;
  float FreeLevelUpWaitBeforeContinue = 0.0f;
  float ChanceForFreeLevelUp = 0.0f;
  float WaitForRevive = 0.0f;
  // Factor on boss and mini-boss damage to a revived hero on the level below.
  float BossDamageMultiplier = 0.15f;
  // A level of the first world of WorldsOrder.
  int LevelWhereDamageMultiply = 15;
  // Seconds for one full turn of the roulette wheel.
  float MiniGameMoveTime = 0.0f;
  // Seconds (scaled) before the roulette's plain-money button shows.
  float MiniGameWaitBeforeContinue = 0.0f;
  // Kept for the content; it has no effect.
  std::vector<float> MiniGameMultipliers{2.0f, 5.0f, 10.0f, 5.0f, 2.0f};
  Data::RouletteData RouletteData;
  // One flying coin.
  Engine::Ref<ViewHub::ViewElement> CoinPrefab;
  // The whole coin flight, seconds.
  float Duration = 0.0f;
  // Coins in the flight, and steps of the wallet's count-up.
  int ParticlesAmount = 0;
  // Share of each coin's slot spent waiting for the next coin.
  float ParticleDelayPercent = 0.0f;
  float SkinProgressForWin = 0.0f;   // no effect
  float SkinProgressForLose = 0.0f;  // no effect
  std::vector<PlayerSkinType> SkinToUnlock;
  float SkinUnlockerWaitBeforeNoThanks = 0.0f;
  int ShowKeyFromLevel = 0;  // no effect
  int ShowKeyEachLevel = 0;  // no effect
  float ChestWaitBeforeNoThanks = 0.0f;
  IntPair ChestMoneyRange;
  float MoneyRandomAdder = 0.0f;

  // The longest the wallet's count-up runs after the first coin has landed, seconds.
  float CountUpAfterFirstCoin() const;

  void VisitFields(Engine::FieldVisitor& v);
};

class AdsConfig : public Engine::Asset {
 public:
  // Unscaled seconds from the first coin landing to the next level or the results screen.
  static constexpr float NextStepAfterFirstCoin = 1.0f;

  Data::RewardedConfig RewardedConfig;

  // Reading refuses a coin flight without coins, a wheel that never turns and a count-up that
  // would still run when the next level or the results screen comes.
  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::AdsConfig, "Modules.QX.Data.AdsConfig");

inline std::string_view Modules::QX::Data::AdsConfig::GetTypeName() const { return Engine::TypeName<AdsConfig>(); }
