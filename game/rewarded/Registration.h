// The content types and content-bound methods of the rewarded offers and the round's results.
#pragma once

namespace Modules::QX::Rewarded {

void RegisterRewardedTypes();

}  // namespace Modules::QX::Rewarded
