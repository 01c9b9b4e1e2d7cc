// Spawning the ice puddle spawner.
#include "game/battlefield/IcePuddleSpawnerTemplate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Fills the spawner component's list of free places from the objects set in content, passing over
// empty references. The list is emptied first, so spawning again on the same entity does not pile
// up places.
void IcePuddleSpawnerTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  auto& places = world.GetPool<IcePuddleSpawner>().GetOrAdd(entity).SpawnPositionsAvailable;
  places.clear();
  // A place listed twice is still one place.
  for (const Engine::Ref<Engine::GameObject>& object : _spawnPositions) {
    Engine::GameObject* place = object.Get();
    if (place == nullptr) continue;
    const Engine::Render::TransformRef transform = &place->GetTransform();
    // Entries A, A, B give the places A and B; keeping the repeat would let two puddles lie on A.
    if (std::ranges::find(places, transform) == places.end()) places.push_back(transform);
  }
}

void IcePuddleSpawnerTemplate::VisitFields(Engine::FieldVisitor& v) {
  CloneComponent::VisitFields(v);
  v.Field("_spawnPositions", _spawnPositions, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
