// The rewarded configuration's fields and the values that content may not give them.
#include "game/data/AdsConfig.h"

#include <fmt/format.h>

#include "game/rewarded/ContentChecks.h"

namespace Modules::QX::Data {

// With Duration 2, ParticleDelayPercent 0.5 and 10 coins this is 2 x 0.5 x 9 / 10 = 0.9 s. A
// single coin gives 0, as no step follows the first landing. The guard keeps a count of 0 from
// dividing by zero.
float RewardedConfig::CountUpAfterFirstCoin() const {
  if (ParticlesAmount < 1) return 0.0f;
  // The count-up's last step ends (N - 1) delay steps after the first coin lands.
  return Duration * ParticleDelayPercent * static_cast<float>(ParticlesAmount - 1) / static_cast<float>(ParticlesAmount);
}

// The strings are the keys used in the content, so renaming a member must leave its string alone.
// Each field is optional: one that is absent keeps the default from the struct.
void RewardedConfig::VisitFields(Engine::FieldVisitor& v) {
  v.Field("LevelBoostShowFromLevel", LevelBoostShowFromLevel, Engine::Optional);
  v.Field("LevelBoostWaitBeforeShow", LevelBoostWaitBeforeShow, Engine::Optional);
  v.Field("LevelBoostShowTime", LevelBoostShowTime, Engine::Optional);
  v.Field("FrostTime", FrostTime, Engine::Optional);
  v.Field("AirStrikeDamage", AirStrikeDamage, Engine::Optional);
  v.Field("FreeBonusWaitBeforeContinue", FreeBonusWaitBeforeContinue, Engine::Optional);
  v.Field("LevelUpShowFromLevel", LevelUpShowFromLevel, Engine::Optional);
  v.Field("FreeLevelUpWaitBeforeContinue", FreeLevelUpWaitBeforeContinue, Engine::Optional);
  v.Field("ChanceForFreeLevelUp", ChanceForFreeLevelUp, Engine::Optional);
  v.Field("WaitForRevive", WaitForRevive, Engine::Optional);
  v.Field("BossDamageMultiplier", BossDamageMultiplier, Engine::Optional);
  v.Field("LevelWhereDamageMultiply", LevelWhereDamageMultiply, Engine::Optional);
  v.Field("MiniGameMoveTime", MiniGameMoveTime, Engine::Optional);
  v.Field("MiniGameWaitBeforeContinue", MiniGameWaitBeforeContinue, Engine::Optional);
  v.Field("MiniGameMultipliers", MiniGameMultipliers, Engine::Optional);
  v.Field("RouletteData", RouletteData, Engine::Optional);
  v.Field("CoinPrefab", CoinPrefab, Engine::Optional);
  v.Field("Duration", Duration, Engine::Optional);
  v.Field("ParticlesAmount", ParticlesAmount, Engine::Optional);
  v.Field("ParticleDelayPercent", ParticleDelayPercent, Engine::Optional);
  v.Field("SkinProgressForWin", SkinProgressForWin, Engine::Optional);
  v.Field("SkinProgressForLose", SkinProgressForLose, Engine::Optional);
  v.Field("SkinToUnlock", SkinToUnlock, Engine::Optional);
  v.Field("SkinUnlockerWaitBeforeNoThanks", SkinUnlockerWaitBeforeNoThanks, Engine::Optional);
  v.Field("ShowKeyFromLevel", ShowKeyFromLevel, Engine::Optional);
  v.Field("ShowKeyEachLevel", ShowKeyEachLevel, Engine::Optional);
  v.Field("ChestWaitBeforeNoThanks", ChestWaitBeforeNoThanks, Engine::Optional);
  v.Field("ChestMoneyRange", ChestMoneyRange, Engine::Optional);
  v.Field("MoneyRandomAdder", MoneyRandomAdder, Engine::Optional);
}

// The fields are visited first and checked afterwards, so the checks see the loaded values. Each
// check stands alone and names the path of the field it refuses.
void AdsConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Asset::VisitFields(visitor);
  visitor.Field("RewardedConfig", RewardedConfig, Engine::Optional);

  // The type needs its Data:: prefix here, because inside this class the plain name means the
  // member.
  const Data::RewardedConfig& config = RewardedConfig;
  // The default is 0, so content that leaves the count out is refused too. The same holds for the
  // three times checked below, which makes these four fields required in practice.
  if (config.ParticlesAmount < 1) {
    Rewarded::RejectContent(visitor, "RewardedConfig/ParticlesAmount",
                            fmt::format("a coin count of at least 1, got {}", config.ParticlesAmount));
  }
  // Written as a negated "above 0" so that NaN is refused as well; a test for "at most 0" would
  // let it through.
  if (!(config.MiniGameMoveTime > 0.0f)) {
    Rewarded::RejectContent(visitor, "RewardedConfig/MiniGameMoveTime",
                            fmt::format("a wheel turn time above 0 seconds, got {}", config.MiniGameMoveTime));
  }
  // A countdown of no length would end the offer the frame it opens, and the boost bars divide
  // by their show time.
  if (!(config.WaitForRevive > 0.0f)) {
    Rewarded::RejectContent(visitor, "RewardedConfig/WaitForRevive",
                            fmt::format("a revive countdown above 0 seconds, got {}", config.WaitForRevive));
  }
  // LevelBoostShowTime is a divisor for the boost bars, hence strictly above 0.
  if (!(config.LevelBoostShowTime > 0.0f)) {
    Rewarded::RejectContent(visitor, "RewardedConfig/LevelBoostShowTime",
                            fmt::format("a boost show time above 0 seconds, got {}", config.LevelBoostShowTime));
  }
  // The next step comes one second (unscaled) after the first coin lands; the count-up's last
  // step would otherwise lift the round-reward wallet after the results screen paid it out.
  if (config.CountUpAfterFirstCoin() > NextStepAfterFirstCoin) {
    // Three fields feed the result but only one path can be named, so the message spells out the
    // whole formula. Lowering any of the three shortens the count-up.
    Rewarded::RejectContent(
        visitor, "RewardedConfig/ParticleDelayPercent",
        fmt::format("a coin count-up that ends within {} s of the first coin landing (Duration x "
                    "ParticleDelayPercent x (ParticlesAmount - 1) / ParticlesAmount), got {} s",
                    NextStepAfterFirstCoin, config.CountUpAfterFirstCoin()));
  }
}

}  // namespace Modules::QX::Data
