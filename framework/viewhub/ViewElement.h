// An entity template: a script on an engine object that turns the object into an entity's view.
// `Allocate` copies the template's object and spawns the copy; `Spawn` links an object already
// in the scene (level content, pooled objects, copies). After spawning the script removes
// itself, so an object is spawned once; `SpawnAgain` keeps it, for objects a pool reuses. Game templates derive through
// Engine::CloneComponent<Derived, ViewElement>, override OnSpawn and call the base first.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ecs/Fwd.h"
#include "framework/viewhub/IUViewElement.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::ViewHub {

class ViewElement : public Engine::CloneComponent<ViewElement>, public IUViewElement {
 public:
  void Allocate(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  virtual void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world);
  void Spawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world);
  // As Spawn, but the script stays: a pooled object is spawned again on each entity it serves.
  void SpawnAgain(Engine::Ecs::Entity entity, Engine::Ecs::World& world);

  void VisitFields(Engine::FieldVisitor& visitor) override;

  const std::vector<Engine::Ref<ViewComponent>>& GetComponents() const { return _components; }
  void SetComponents(std::vector<Engine::Ref<ViewComponent>> components) {
    _components = std::move(components);
  }

 private:
  std::vector<Engine::Ref<ViewComponent>> _components;
};

}  // namespace Modules::ViewHub

LF_TYPE_NAME(Modules::ViewHub::ViewElement, "Modules.ViewHub.ViewElement");
