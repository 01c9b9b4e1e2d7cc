// The ladder hint's arrow in the level: spawning it gives its entity an Arrow and hides the
// arrow's visual until the hint points it at a ladder.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::QX::Tutorial {

class ArrowTemplate : public Engine::CloneComponent<ArrowTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

  void SetVisual(Engine::GameObject* visual) { Visual = visual; }

 private:
  Engine::Ref<Engine::GameObject> Visual;
};

}  // namespace Modules::QX::Tutorial

LF_TYPE_NAME(Modules::QX::Tutorial::ArrowTemplate, "Modules.QX.Tutorial.ArrowTemplate");
