// When enemy bosses and mini-bosses hit softer: a hero revived on the one level of the first world
// that the rewarded tuning names takes their blows (and their projectiles) scaled down. One rule,
// read by every enemy damage path that applies it.
#pragma once

namespace Modules::QX::Data {
class GameConfig;
struct RewardedConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies::DamageRule {

// The hero has been revived on this level (a RevivedTag exists), the current world is the first
// of WorldsOrder and the level being played is LevelWhereDamageMultiply.
bool NeedToChangeDamage(bool heroRevived, const Data::GameConfig& config, const Data::RewardedConfig& rewarded);

// A boss's or mini-boss's damage under the rule; without the rewarded tuning it stays as it is.
float BossDamage(float damage, bool heroRevived, const Data::GameConfig& config,
                 const Data::RewardedConfig* rewarded);

}  // namespace Modules::QX::Enemies::DamageRule
