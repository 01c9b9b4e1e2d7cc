// Clearing and laying the ice puddles when play starts.
#include "game/battlefield/IcePuddleSpawner.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/utils/CollectionExtensions.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/battlefield/IcePuddleTemplate.h"

namespace Modules::QX::Enemies::Systems {

using Engine::Ecs::Entity;

// Replaces the ice puddles when an entity has both GamePlayState and StateEnter. Each spawner
// component keeps a list of free places; PlaceOne moves a place from that list into the new
// puddle's SpawnPositionsOccupied, and Clear moves it back. The number of live puddles, taken from
// the filter, tells Run when to stop laying.
void IcePuddleSpawner::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_levels);
}

void IcePuddleSpawner::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _entered = &_world->Filter<States::GamePlayState, States::StateEnter>().End();
  _spawners = &_world->Filter<Enemies::IcePuddleSpawner>().End();
  // Puddles already marked with DestroyTag neither count towards the wanted number nor give their
  // place back.
  _puddles = &_world->Filter<IcePuddle>().Exc<States::DestroyTag>().End();
}

void IcePuddleSpawner::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_entered->GetEntitiesCount() == 0) return;
  const int wanted = PuddlesWanted();
  auto& spawners = _world->GetPool<Enemies::IcePuddleSpawner>();
  // Clearing ends for all spawners before laying begins. In a single loop, a later spawner's Clear
  // would delete the puddles just laid for an earlier one.
  for (const Entity entity : *_spawners) Clear(spawners.Get(entity));
  for (const Entity entity : *_spawners) {
    Enemies::IcePuddleSpawner& spawner = spawners.Get(entity);
    // The count covers all spawners and is read anew on each turn. With 3 wanted and spawners of 2
    // and 4 usable places, the first lays 2 and the second 1. When the places run out, fewer
    // puddles are laid.
    while (!spawner.SpawnPositionsAvailable.empty() && wanted > _puddles->GetEntitiesCount()) {
      if (!PlaceOne(spawner)) return;
    }
  }
}

int IcePuddleSpawner::PuddlesWanted() const {
  // Zero does not stop the clearing in Run; it only means that no new puddles are laid.
  if (_config == nullptr || _levels == nullptr) return 0;
  const Data::SpawnConfig* level = _levels->GetConfig(*_config, 1);
  return level != nullptr ? level->AdditionalSpawn.NumberOfIcePuddle : 0;
}

void IcePuddleSpawner::Clear(Enemies::IcePuddleSpawner& spawner) {
  auto& puddles = _world->GetPool<IcePuddle>();
  auto& places = spawner.SpawnPositionsAvailable;
  for (const Entity entity : *_puddles) {
    const Engine::Render::TransformRef place = puddles.Get(entity).SpawnPositionsOccupied;
    // A place whose object is gone is dropped, and one already on the list is not added again,
    // since a double entry could put two puddles on one spot.
    if (place && std::ranges::find(places, place) == places.end()) places.push_back(place);
    // The view link takes the puddle's object with it.
    _world->DelEntity(entity);
  }
}

bool IcePuddleSpawner::PlaceOne(Enemies::IcePuddleSpawner& spawner) {
  IcePuddleTemplate* prefab = _config != nullptr ? _config->IcePuddlePrefab.Get() : nullptr;
  // Returning false ends Run altogether, so the error is logged once per start of play and not
  // once per wanted puddle.
  if (prefab == nullptr) {
    Engine::Log::Error("GameConfig.IcePuddlePrefab is not set: no ice puddles are laid");
    return false;
  }
  auto& places = spawner.SpawnPositionsAvailable;
  // Needs a list that is not empty, which the loop condition in Run ensures.
  const Engine::Render::TransformRef place = Utils::CollectionExtensions::GetRandomElement(places);
  places.erase(std::ranges::find(places, place));
  // A place whose object went with its level is no place any more.
  const Engine::Transform* transform = place.Get();
  // The dead place is already off the list, so returning true without a puddle lets Run draw
  // another one and still come to an end.
  if (transform == nullptr) return true;

  Engine::GameObject& copy =
      Engine::Instantiate(*prefab->GetGameObject(), transform->GetPosition(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  const Entity entity = _world->NewEntity();
  copy.GetComponent<IcePuddleTemplate>()->Spawn(entity, *_world);
  // Spawn has already added the IcePuddle, so this finds that component and records the place that
  // Clear will later give back.
  _world->GetPool<IcePuddle>().GetOrAdd(entity).SpawnPositionsOccupied = place;
  return true;
}

}  // namespace Modules::QX::Enemies::Systems
