// Entity templates: copying, linking and the view components' data.
#include "framework/viewhub/ViewElement.h"

#include <cassert>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"

namespace Modules::ViewHub {

void ViewElement::Allocate(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  Engine::GameObject& copy = Engine::Instantiate(*GetGameObject());
  auto* element = copy.GetComponent<ViewElement>();
  assert(element != nullptr && "a template copy carries its ViewElement");
  element->Spawn(entity, world);
}

void ViewElement::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  Engine::GameObject& object = *GetGameObject();
  // A pooled object keeps its link script from its first entity to its next.
  EntityRef* link = object.GetComponent<EntityRef>();
  if (link == nullptr) link = &object.AddComponent<EntityRef>();
  link->Entity = entity;
  OrvaneView& view = world.GetPool<OrvaneView>().GetOrAdd(entity);
  view.EngineObject = &object;
  view.Transform = &object.GetTransform();
}

void ViewElement::Spawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  SpawnAgain(entity, world);
  // Deferred like every destruction, so the caller may still touch this script this frame.
  Engine::Destroy(this);
}

void ViewElement::SpawnAgain(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  OnSpawn(entity, world);
  for (const Engine::Ref<ViewComponent>& component : _components) {
    if (ViewComponent* viewComponent = component.Get()) {
      viewComponent->EntityInit(entity, world, true);
    }
  }
}

void ViewElement::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_components", _components, Engine::Optional);
}

}  // namespace Modules::ViewHub
