// The shot modifiers' components: the archer towers' effect marks on their arrows, the poison an
// enemy carries, and the request for a burning ring that a fire hit leaves. The marks of the
// multi-shot modifiers (TripleShootTag, CrossShot, BulletRicocheted) travel with shots into
// bullets, so they live with the bullets in the hero's header.
#pragma once


#include "engine/core/TypeName.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerTypes.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::Hero {

// On an archer tower's arrow: its first hit applies the tower's effect with the allies' values.
// Each is taken off at that hit, so one arrow burns, poisons, freezes or pushes once.
struct FireShotTag {};
struct FrostShotTag {};
struct PoisonShotTag {};
struct ElectricShotTag {};

// On a poisoned enemy: the poison left and the time to its next tick, in scaled seconds. An
// enemy carries at most one poison; a new one takes only once the old one has run out.
struct Poisoned {
  float RemainingTime = 0.0f;
  float RemainingReloadTime = 0.0f;
  Data::PoisonLevelSettings Settings;
};

// A fire hit leaves its burning ring as the field effects' request; one type for both sides.
using PlayerUpgrade::SpawnFireRingSignal;

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::FireShotTag, "Modules.QX.Hero.FireShotTag");
LF_TYPE_NAME(Modules::QX::Hero::FrostShotTag, "Modules.QX.Hero.FrostShotTag");
LF_TYPE_NAME(Modules::QX::Hero::PoisonShotTag, "Modules.QX.Hero.PoisonShotTag");
LF_TYPE_NAME(Modules::QX::Hero::ElectricShotTag, "Modules.QX.Hero.ElectricShotTag");
LF_TYPE_NAME(Modules::QX::Hero::Poisoned, "Modules.QX.Hero.Poisoned");
