// Constants the physics queries of the game share: the mask of the "Enemy" layer.
#pragma once

#include <string_view>

#include "game/data/PhysicsLayers.h"

namespace Modules::QX::Data {

class UsefulConst {
 public:
  static constexpr std::string_view EnemyLayerName = PhysicsLayers::EnemyName;

  UsefulConst() = delete;

  // 1 shifted left by the "Enemy" layer's index, looked up once. While no layer has that name
  // the mask is 0 (a query then finds nothing), an error is logged once, and the lookup is
  // tried again on the next call, so a layer named later in start-up is still found.
  static int EnemyLayer();
};

}  // namespace Modules::QX::Data
