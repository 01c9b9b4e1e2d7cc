// The revive screen's part, as far as the hero's death handling asks it: whether the revive may
// be offered now (false once a revive was taken on this level; true also starts the countdown).
// The screen itself (countdown, video button, the answers) lands with the rewarded offers.
#pragma once

namespace Modules::QX::Rewarded {

class PlayerReviveUI {
 public:
  virtual ~PlayerReviveUI() = default;
  virtual bool CanShow() = 0;
};

}  // namespace Modules::QX::Rewarded
