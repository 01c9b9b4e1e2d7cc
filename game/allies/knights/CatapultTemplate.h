// The ally catapult's entity template, standing in the level content: its entity keeps the
// catapult's swing, the place a thrown knight leaves from and the landing points (all free at
// first). The catapult's look starts hidden until its upgrade is owned.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/ViewElement.h"

namespace Engine {
class GameObject;
}

namespace Modules::QX::PlayerAssistants {

class CatapultAnimation;

class CatapultTemplate : public Engine::CloneComponent<CatapultTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<CatapultAnimation> _catapultAnimation;
  Engine::Render::TransformRef _kngihtSpawn;
  Engine::Ref<Engine::GameObject> _view;
  std::vector<Engine::Ref<Engine::GameObject>> _flyPoints;
};

}  // namespace Modules::QX::PlayerAssistants

LF_TYPE_NAME(Modules::QX::PlayerAssistants::CatapultTemplate, "Modules.QX.PlayerAssistants.CatapultTemplate");
