// One of the Ninja's slow traps, on its object in the level. The first enemy to step on an
// active trap is hurt, slowed and dazed with the record of the hero's passive level, and the trap
// takes itself off the field. It comes back at the next in-place restart or the next hero
// refresh, as long as the Ninja's passive wants it out (_isActive). The level's hero objects
// hand it the game's world when they are spawned.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Fwd.h"
#include "game/flow/UpdateOnLoad.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerHeroes {

class SlowTrap final : public Engine::CloneComponent<SlowTrap, Flow::UpdateOnLoad> {
 public:
  SlowTrap() = default;
  // A copy waits for its own passive switch and world.
  SlowTrap(const SlowTrap& other) : CloneComponent(other), _config(other._config) {}
  SlowTrap& operator=(const SlowTrap&) = delete;

  // Takes the run state from the scene container.
  void Start() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  // The trap's object stands exactly while the passive wants the trap out.
  void OnLoad() override;
  void SetActive(bool value);

  void SetWorld(Engine::Ecs::World* world) { _world = world; }
  // For a trap made outside a scene container (tests).
  void SetPlayerUpgrades(Data::PlayerUpgrades* upgrades) { _playerUpgrades = upgrades; }
  void SetConfig(Data::PlayerHeroesConfig* config);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Data::PlayerHeroesConfig> _config;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  bool _isActive = false;
};

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::SlowTrap, "Modules.QX.PlayerHeroes.SlowTrap");
