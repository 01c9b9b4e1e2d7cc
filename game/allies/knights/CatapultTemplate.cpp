// The catapult's spawn.
#include "game/allies/knights/CatapultTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "game/allies/AllyAnimations.h"
#include "game/allies/Components.h"
#include "game/allies/knights/Components.h"

namespace Modules::QX::PlayerAssistants {

// Fills the entity's Catapult component from the references set in content, after the base
// ViewElement has done its own spawn. The free landing points are rebuilt from _flyPoints, and the
// view is hidden last, to be shown by the upgrade system.
void CatapultTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  Catapult& catapult = world.GetPool<Catapult>().GetOrAdd(entity);
  catapult.Animation = _catapultAnimation;
  catapult.KnightSpawn = _kngihtSpawn;
  catapult.View = _view;
  // GetOrAdd may return a component that already holds points, so the list is emptied before it is
  // filled.
  catapult.FlyPoints.clear();
  catapult.FlyPoints.reserve(_flyPoints.size());
  for (const Engine::Ref<Engine::GameObject>& point : _flyPoints) {
    // Empty references are skipped and Points::Add ignores repeats: A, B, A and an empty one leave
    // two points, A and B.
    if (Engine::GameObject* object = point.Get()) Points::Add(catapult.FlyPoints, Engine::Render::TransformRef(&object->GetTransform()));
  }
  if (Engine::GameObject* view = _view.Get()) view->SetActive(false);
}

void CatapultTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_catapultAnimation", _catapultAnimation, Engine::Optional);
  visitor.Field("_kngihtSpawn", _kngihtSpawn.ObjectRef(), Engine::Optional);
  visitor.Field("_view", _view, Engine::Optional);
  visitor.Field("_flyPoints", _flyPoints, Engine::Optional);
}

}  // namespace Modules::QX::PlayerAssistants
