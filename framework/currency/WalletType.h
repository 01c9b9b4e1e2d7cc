// The index of a wallet. The game also uses index 3 (diamonds), which has no name here.
#pragma once

#include "engine/core/Fields.h"

namespace Modules::Currency {

enum class WalletType : int {
  Player = 0,           // coins the player spends
  RoundReward = 1,      // money earned in the rounds since the last payout
  OfflineEarnings = 2,
};

}  // namespace Modules::Currency

template <>
struct Engine::EnumNames<Modules::Currency::WalletType> {
  static constexpr EnumValue Values[] = {{"Player", 0}, {"RoundReward", 1}, {"OfflineEarnings", 2}};
};
