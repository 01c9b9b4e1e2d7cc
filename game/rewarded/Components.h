// The rewarded offers' components that the round loop reads or ends. The offers' own screens and
// requests join this header as they land.
#pragma once

#include "engine/core/TypeName.h"

namespace Modules::QX::Rewarded {

// The money roulette is over and the results screen of the ended round may open.
struct ShowResultsScreenTag {};

// A running frost offer: its entity keeps the enemies frozen until it is destroyed.
struct EnemiesFrozenTag {};

class PlayerReviveUI;

// On the revive screen's entity: the way to its screen part.
struct PlayerReviveView {
  PlayerReviveUI* View = nullptr;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::ShowResultsScreenTag, "Modules.QX.Rewarded.ShowResultsScreenTag");
LF_TYPE_NAME(Modules::QX::Rewarded::EnemiesFrozenTag, "Modules.QX.Rewarded.EnemiesFrozenTag");
LF_TYPE_NAME(Modules::QX::Rewarded::PlayerReviveView, "Modules.QX.Rewarded.PlayerReviveView");
