// The game group's bookkeeping of root positions.
#include "game/flow/GameGroup.h"

#include <algorithm>

#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Flow {

// Keeps the positions parallel to the systems, one push per Add; a system added by plain Add would
// shift the later lookups.
void GameGroup::AddAt(int position, std::unique_ptr<Engine::Ecs::ISystem> system) {
  Add(std::move(system));
  _positions.push_back(position);
}

Engine::Ecs::ISystem* GameGroup::SystemAt(int position) const {
  // With positions 0, 2 and 5, asking for 2 finds index 1 and returns the second system, while
  // asking for 1 returns null.
  const auto it = std::find(_positions.begin(), _positions.end(), position);
  if (it == _positions.end()) return nullptr;
  return GetAllSystems()[static_cast<std::size_t>(it - _positions.begin())];
}

}  // namespace Modules::QX::Flow
