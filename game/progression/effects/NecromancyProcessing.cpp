// Raising knights from the dead.
#include "game/progression/effects/NecromancyProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/allies/knights/Components.h"
#include "game/allies/knights/KnightPool.h"
#include "game/allies/knights/PlayerKnightTemplate.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::PlayerUpgrade {

using Data::PlayerUpgradeType;

// Turns enemy deaths into raised knights. Run draws once for every dead enemy of the frame, and
// each success calls Raise, which visits the place groups, picks a random free place in each,
// takes a knight body from the pool and strikes the place off the group's list. Those lists are
// the shared record of what is free, filled at level spawn and shrunk here. Init builds the
// filters that Run reads, so it has to come first.
void NecromancyProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void NecromancyProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _dead = &_world->Filter<Enemies::Enemy, Flow::DestroySignal>().End();
  _places = &_world->Filter<PlayerAssistants::NecromancyPoints>().End();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _knightPools = &_world->Filter<PlayerAssistants::KnightBodies>().End();
}

void NecromancyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_bonuses == nullptr || _upgrades == nullptr) return;
  if (_gamePlay->GetEntitiesCount() == 0 || _dead->GetEntitiesCount() == 0) return;
  const int level = _upgrades->BonusLevel(PlayerUpgradeType::Necromancy);
  if (level <= 0) return;
  const float chance = Data::PlayerUpgradesExtension::GetUpgrade(_bonuses->NecromancyChance, level);
  // The filter serves only as a count: who died and where plays no part in the raise.
  for (int i = _dead->GetEntitiesCount(); i > 0; --i) {
    // With a chance of 0.3 a draw of 0.29 raises and one of 0.3 does not. The draw is made even
    // for the sure first raise, which ignores its result.
    if (Engine::Random::Global().Value() >= chance && _isFirstShown) continue;
    _isFirstShown = true;
    Raise();
  }
}

void NecromancyProcessing::Raise() {
  // The cast gives null both for an unset reference and for an object of another type, and then
  // nothing rises.
  auto* prefab = dynamic_cast<PlayerAssistants::PlayerKnightTemplate*>(_bonuses->KnightTemplate.Get());
  if (prefab == nullptr) return;
  auto& groups = _world->GetPool<PlayerAssistants::NecromancyPoints>();
  for (const Engine::Ecs::Entity entity : *_places) {
    std::vector<Engine::Render::TransformRef>& free = groups.Get(entity).Points;
    if (free.empty()) continue;
    // Kept as a copy, because the entry itself is taken out of the list at the end while the place
    // is still needed. The list is not empty here, so there is an index to draw.
    const Engine::Render::TransformRef place =
        free[static_cast<std::size_t>(Engine::Random::Global().Range(0, static_cast<int>(free.size())))];
    const Engine::Transform* transform = place.Get();
    if (transform == nullptr) continue;
    const Engine::Ecs::Entity knight = _world->NewEntity();
    _world->GetPool<PlayerAssistants::OccupiedPoint>().Add(knight) =
        PlayerAssistants::OccupiedPoint{place, PlayerAssistants::PointType::Necromancy};
    // The size passed still counts the place being filled, as it leaves the list only further
    // down.
    Engine::GameObject* taken =
        PlayerAssistants::KnightPool::Take(*_world, *_knightPools, *prefab, PlayerAssistants::PointType::Necromancy, free.size(),
                                           transform->GetPosition(), Engine::Math::Euler(glm::vec3(0.0f, 180.0f, 0.0f)));
    if (taken == nullptr) continue;
    Engine::GameObject& copy = *taken;
    if (auto* element = copy.GetComponent<PlayerAssistants::PlayerKnightTemplate>())
      element->NecromancySpawn(knight, *_world, RiseSeconds);
    // Done last, so that a place for which no body could be had stays free for a later death.
    PlayerAssistants::Points::Remove(free, place);
  }
}

}  // namespace Modules::QX::PlayerUpgrade
