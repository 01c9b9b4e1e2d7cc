// The world run's progression components: experience and level-ups, the record of picks, and
// the signals an upgrade pick sends to the effects.
#pragma once

#include <map>
#include <vector>

#include "engine/core/TypeName.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Progression {

// One-frame: the experience changed (false: check for a level-up) or was loaded again (true:
// only work the level out anew).
struct NewExpSignal {
  bool IsLoaded = false;
};

// The experience of the current world run; one entity holds it. CurrentLevel -1 means no
// level reached yet in this run.
struct PlayerExperience {
  float ExperiencePoints = 0.0f;
  int CurrentLevel = -1;
};

// One-frame: a level-up happened this frame.
struct PowerUpSignal {};

// On its own entity: unscaled seconds until the next level-up check (a second level the
// experience already covers follows the closed choice).
struct DelayedPowerUpCheck {
  float Delay = 0.0f;
};

// The picks of the game scene by the player level they were made at (-1 before the first
// level-up), in the order handled, duplicates kept. Memory only: it outlives world runs, and
// the draw keeps recent picks out with it.
struct BonusHistory {
  std::map<int, std::vector<Data::PlayerUpgradeType>> History;
};

// The type and resulting level of the last handled upgrade signal, replays included.
struct LastUpgradedBonus {
  Data::PlayerUpgradeType UpgradeType = Data::PlayerUpgradeType::TripleShoot;
  int CurrentLevel = 0;
};

// One-frame side signals of an upgrade, each on a new entity.
struct HealSignal {};        // a Heal pick (never a replay)
struct UpdateWallSignal {};  // every StrongWall signal
struct AddMoneySignal {};    // every Money signal whose level is above 0

// One-frame: the upgrade choice (or the free level-up offer) closed.
struct BonusUIClosedSignal {};

}  // namespace Modules::QX::Progression

LF_TYPE_NAME(Modules::QX::Progression::NewExpSignal, "Modules.QX.Progression.NewExpSignal");
LF_TYPE_NAME(Modules::QX::Progression::PlayerExperience, "Modules.QX.Progression.PlayerExperience");
LF_TYPE_NAME(Modules::QX::Progression::PowerUpSignal, "Modules.QX.Progression.PowerUpSignal");
LF_TYPE_NAME(Modules::QX::Progression::DelayedPowerUpCheck, "Modules.QX.Progression.DelayedPowerUpCheck");
LF_TYPE_NAME(Modules::QX::Progression::BonusHistory, "Modules.QX.Progression.BonusHistory");
LF_TYPE_NAME(Modules::QX::Progression::LastUpgradedBonus, "Modules.QX.Progression.LastUpgradedBonus");
LF_TYPE_NAME(Modules::QX::Progression::HealSignal, "Modules.QX.Progression.HealSignal");
LF_TYPE_NAME(Modules::QX::Progression::UpdateWallSignal, "Modules.QX.Progression.UpdateWallSignal");
LF_TYPE_NAME(Modules::QX::Progression::AddMoneySignal, "Modules.QX.Progression.AddMoneySignal");
LF_TYPE_NAME(Modules::QX::Progression::BonusUIClosedSignal, "Modules.QX.Progression.BonusUIClosedSignal");
