// The game's layer table applied to the engine's layer names and collision matrix.
#include "game/data/PhysicsLayers.h"

#include <string>

#include "engine/physics/Layers.h"

namespace Modules::QX::Data::PhysicsLayers {
namespace {

const Row* RowOf(int layer) {
  for (const Row& row : Rows) {
    if (row.Index == layer) return &row;
  }
  return nullptr;
}

bool Allows(const Row* row, int layer) {
  if (row == nullptr) return true;
  const bool listed = ((row->Listed >> static_cast<unsigned>(layer)) & 1u) != 0;
  return listed == row->OnlyListed;
}

}  // namespace

bool Meet(int layerA, int layerB) { return Allows(RowOf(layerA), layerB) && Allows(RowOf(layerB), layerA); }

void Apply() {
  using namespace Engine::Physics;
  for (const Row& row : Rows) {
    if (NameToLayer(row.Name) < 0) SetLayerName(row.Index, std::string(row.Name));
  }
  // Only changed pairs are set: every change makes live worlds rebuild their colliders.
  for (const Row& row : Rows) {
    for (int layer = 0; layer < LayerCount; ++layer) {
      const bool ignore = !Meet(row.Index, layer);
      if (GetIgnoreLayerCollision(row.Index, layer) != ignore) IgnoreLayerCollision(row.Index, layer, ignore);
    }
  }
}

}  // namespace Modules::QX::Data::PhysicsLayers
