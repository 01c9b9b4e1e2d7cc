// The level's ice puddle spawner: an entity template placed in the level with the places where
// puddles may lie. Spawning it gives the entity the set of those places, all free. A level holds
// one: several would take each other's places back when play starts.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"
#include "engine/core/Handle.h"
#include "framework/viewhub/ViewElement.h"

namespace Engine {
class GameObject;
}

namespace Modules::QX::Enemies {

class IcePuddleSpawnerTemplate
    : public Engine::CloneComponent<IcePuddleSpawnerTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  // The places' objects (content names transforms by their objects).
  std::vector<Engine::Ref<Engine::GameObject>> _spawnPositions;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::IcePuddleSpawnerTemplate, "Modules.QX.Enemies.IcePuddleSpawnerTemplate");
