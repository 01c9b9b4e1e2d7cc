// The group the root provider returns, "LFGame": the built systems of the root list in list
// order, with the root position of each, and the scene's run state, which lives as long as the
// group does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/Systems.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::Flow {

class GameGroup final : public Engine::Ecs::Systems {
 public:
  GameGroup(Engine::Ecs::World& world, std::string name) : Systems(world, std::move(name)) {}

  // Appends a built system and notes the root position it stands for.
  void AddAt(int position, std::unique_ptr<Engine::Ecs::ISystem> system);

  // The root position of each member, in group order (the same length as GetAllSystems()).
  const std::vector<int>& Positions() const { return _positions; }
  // The member built for a root position, or null when that row builds nothing.
  Engine::Ecs::ISystem* SystemAt(int position) const;

  // Null in a group built without an application container.
  Data::PlayerUpgrades* Upgrades() const { return _upgrades.get(); }
  void SetUpgrades(std::shared_ptr<Data::PlayerUpgrades> upgrades) { _upgrades = std::move(upgrades); }

 private:
  std::vector<int> _positions;
  std::shared_ptr<Data::PlayerUpgrades> _upgrades;
};

}  // namespace Modules::QX::Flow
