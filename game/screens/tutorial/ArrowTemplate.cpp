// Spawning the ladder hint's arrow.
#include "game/screens/tutorial/ArrowTemplate.h"

#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/screens/tutorial/Components.h"

namespace Modules::QX::Tutorial {

void ArrowTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  world.GetPool<Arrow>().GetOrAdd(entity).Visual = Visual;
  // Gone with its level, so that the next level's arrow is the only one.
  world.GetPool<LevelSpawner::LevelEntityTag>().GetOrAdd(entity);
  if (Engine::GameObject* visual = Visual.Get()) visual->SetActive(false);
}

void ArrowTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  ViewElement::VisitFields(visitor);
  visitor.Field("Visual", Visual, Engine::Optional);
}

}  // namespace Modules::QX::Tutorial
