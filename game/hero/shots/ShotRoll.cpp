// The shot modifiers' level lookup and roll.
#include "game/hero/shots/ShotRoll.h"

#include "engine/core/Random.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/UpgradesProbabilitiesExtension.h"

namespace Modules::QX::Hero::ShotRoll {

// Answers whether an upgrade takes effect now, by setting a random draw against the chance found
// for the run's bonus levels. Passes draws anew on each call, so asking twice about one event
// gives two independent answers and moves the shared random sequence on twice.
int Level(const Data::PlayerUpgrades& upgrades, Data::PlayerUpgradeType type) { return upgrades.BonusLevel(type); }

float Chance(const Data::PlayerBonusesConfig& bonuses, const Data::PlayerUpgrades& upgrades,
             Data::PlayerUpgradeType type) {
  return Data::UpgradesProbabilitiesExtension::GetProbability(bonuses.UpgradesProbabilities, type,
                                                              upgrades.BonusLevels);
}

float Draw() { return Engine::Random::Global().Value(); }

bool Passes(const Data::PlayerBonusesConfig& bonuses, const Data::PlayerUpgrades& upgrades,
            Data::PlayerUpgradeType type) {
  // With a chance of 0.25, a draw of 0.25 passes and 0.26 fails.
  return Draw() <= Chance(bonuses, upgrades, type);
}

}  // namespace Modules::QX::Hero::ShotRoll
