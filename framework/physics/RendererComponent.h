// Hands its object's renderer to the entity (RendererRef) when the object is spawned.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::Physics {

class RendererComponent : public Engine::CloneComponent<RendererComponent, ViewHub::ViewComponent> {
 public:
  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Render::MeshRenderer> _renderer;
};

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::RendererComponent, "Modules.Physics.RendererComponent");
