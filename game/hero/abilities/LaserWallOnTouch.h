// The StormTrooper's laser wall, on the wall's object in the level: every enemy collider that
// enters it adds the wall's damage at the hero's passive level to its enemy's hit. Each entering
// collider counts, so an enemy with two colliders is burnt twice; staying inside burns nothing
// more. Whether the wall stands at all is StormTrooperInit's business. The level's hero objects
// hand it the game's world when they are spawned.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Fwd.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerHeroes::OrvaneComponents {

class LaserWallOnTouch final : public Engine::CloneComponent<LaserWallOnTouch> {
 public:
  LaserWallOnTouch() = default;
  // A copy waits for its own world.
  LaserWallOnTouch(const LaserWallOnTouch& other) : CloneComponent(other), _config(other._config) {}
  LaserWallOnTouch& operator=(const LaserWallOnTouch&) = delete;

  // Takes the run state from the scene container.
  void Start() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  void SetWorld(Engine::Ecs::World* world) { _world = world; }
  // For a wall made outside a scene container (tests).
  void SetPlayerUpgrades(Data::PlayerUpgrades* upgrades) { _playerUpgrades = upgrades; }
  void SetConfig(Data::PlayerHeroesConfig* config);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Data::PlayerHeroesConfig> _config;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
};

}  // namespace Modules::QX::PlayerHeroes::OrvaneComponents

LF_TYPE_NAME(Modules::QX::PlayerHeroes::OrvaneComponents::LaserWallOnTouch,
             "Modules.QX.PlayerHeroes.OrvaneComponents.LaserWallOnTouch");
