// The enemy layer mask.
#include "game/data/UsefulConst.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

namespace Modules::QX::Data {

int UsefulConst::EnemyLayer() {
  static int mask = 0;
  static bool reported = false;
  if (mask != 0) return mask;
  const int layer = Engine::Physics::NameToLayer(EnemyLayerName);
  if (layer < 0) {
    if (!reported) Engine::Log::Error("No physics layer is named \"" + std::string(EnemyLayerName) + "\"");
    reported = true;
    return 0;
  }
  // Shifted as unsigned: layer 31 is the sign bit.
  mask = static_cast<int>(1U << static_cast<unsigned>(layer));
  return mask;
}

}  // namespace Modules::QX::Data
