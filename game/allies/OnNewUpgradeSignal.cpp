// The allies switched by their upgrade levels.
#include "game/allies/OnNewUpgradeSignal.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/Components.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/flow/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerAssistants::Systems {

namespace {

using Data::PlayerUpgradeType;

// Brings the allies in line with the owned upgrade levels whenever a NewUpgradeSignal exists. Run
// reads levels from the shared PlayerUpgrades rather than from the signals, switches views on or
// off, and copies the level's values into the drones. For the cannon and the catapult it then
// calls ShowUpgrade, which may create a showcase request after asking AnyLoadSignal whether this
// frame is a replay. SetActive accepts null, so an ally without a view is passed over.
void SetActive(Engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void OnNewUpgradeSignal::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
}

void OnNewUpgradeSignal::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Flow::NewUpgradeSignal>().End();
  _cannons = &_world->Filter<Cannon>().End();
  _catapults = &_world->Filter<Catapult>().End();
  _drones = &_world->Filter<Drone>().End();
  _archers = &_world->Filter<Archer, ViewHub::OrvaneView>().End();
}

void OnNewUpgradeSignal::Run(Engine::Ecs::Systems& /*systems*/) {
  // One pass serves the whole frame however many signals there are, since the levels already hold
  // the final result.
  if (_signals->GetEntitiesCount() == 0 || _upgrades == nullptr) return;

  const int cannon = _upgrades->BonusLevel(PlayerUpgradeType::Cannon);
  for (const Engine::Ecs::Entity entity : *_cannons) {
    Engine::GameObject* view = _world->GetPool<Cannon>().Get(entity).View.Get();
    SetActive(view, cannon > 0);
    // The view is switched on before the showcase is asked for, so the request points at an object
    // already set active.
    ShowUpgrade(entity, cannon > 0, view);
  }

  const int catapult = _upgrades->BonusLevel(PlayerUpgradeType::Catapult);
  for (const Engine::Ecs::Entity entity : *_catapults) {
    Engine::GameObject* view = _world->GetPool<Catapult>().Get(entity).View.Get();
    SetActive(view, catapult > 0);
    ShowUpgrade(entity, catapult > 0, view);
  }

  const int drone = _upgrades->BonusLevel(PlayerUpgradeType::Drone);
  // The drone settings are looked up once and then copied into each drone; without a config they
  // fall back to the defaults of DroneConfig.
  const Data::DroneConfig droneConfig =
      _config != nullptr ? Data::PlayerUpgradesExtension::GetUpgrade(_config->DroneConfig, drone) : Data::DroneConfig{};
  for (const Engine::Ecs::Entity entity : *_drones) {
    Drone& unit = _world->GetPool<Drone>().Get(entity);
    SetActive(unit.Visual.Get(), drone > 0);
    // Also while not owned, so a drone never holds a stale level's values.
    unit.Config = droneConfig;
  }

  for (const Engine::Ecs::Entity entity : *_archers) {
    // Each archer's own Type names the upgrade that governs it, so two towers can differ in the
    // same pass: levels 1 and 0 show the first and hide the second.
    const int level = _upgrades->BonusLevel(_world->GetPool<Archer>().Get(entity).Type);
    SetActive(_world->GetPool<ViewHub::OrvaneView>().Get(entity).EngineObject.Get(), level > 0);
  }
}

void OnNewUpgradeSignal::ShowUpgrade(Engine::Ecs::Entity ally, bool isUpgraded, Engine::GameObject* view) {
  if (!isUpgraded) return;
  auto& shown = _world->GetPool<PlayerUpgrade::UpgradeShownTag>();
  // Both checks come before the tag is added. A replay therefore leaves the ally untagged and its
  // showcase still due, while a tagged ally never asks again.
  if (shown.Has(ally) || AnyLoadSignal()) return;
  shown.Add(ally);
  // The request lives on an entity of its own, apart from the ally that keeps the tag.
  _world->GetPool<PlayerUpgrade::ShowUpgrade>().Add(_world->NewEntity()).View = view;
}

// One load signal among several is enough to hold back showcases for the whole frame.
bool OnNewUpgradeSignal::AnyLoadSignal() const {
  auto& signals = _world->GetPool<Flow::NewUpgradeSignal>();
  for (const Engine::Ecs::Entity entity : *_signals)
    if (signals.Get(entity).IsLoadBonus) return true;
  return false;
}

}  // namespace Modules::QX::PlayerAssistants::Systems
