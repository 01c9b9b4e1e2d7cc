// The barrel's spawn.
#include "game/battlefield/BarrelTemplate.h"

#include "engine/ecs/World.h"
#include "framework/levelspawner/Components.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

// Turns a placed barrel object into a Barrel entity that is ready to be dropped. OnSpawn copies
// into the component the handles and the fall point that BarrelFallProcessing later works from, so
// the drop does not need this template. The kill box is switched off first, because it should act
// only during the fall and the roll, and the tags are added last.
void BarrelTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  if (Engine::Collider* killBox = _killBox.Get()) killBox->SetEnabled(false);
  Barrel& barrel = world.GetPool<Barrel>().GetOrAdd(entity);
  barrel.Obstacle = _obstacle;
  // Taken now: the fall point is a child of the barrel and moves with it.
  if (const Engine::Transform* fallPoint = _fallPoint.Get()) barrel.FallPoint = fallPoint->GetPosition();
  barrel.KillBox = _killBox;
  barrel.Visual = _visual;
  barrel.FallDown = _fallDown;
  barrel.Roll = _roll;
  barrel.ProgressBar = _progressBar;
  world.GetPool<ActiveItemTag>().GetOrAdd(entity);
  world.GetPool<LevelSpawner::LevelEntityTag>().GetOrAdd(entity);
  world.GetPool<Flow::RemoveOnNextLevelTag>().GetOrAdd(entity);
}

void BarrelTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_obstacle", _obstacle, Engine::Optional);
  // The fall point is visited through its ObjectRef, while the fields around it are passed as they
  // are.
  visitor.Field("_fallPoint", _fallPoint.ObjectRef(), Engine::Optional);
  visitor.Field("_killBox", _killBox, Engine::Optional);
  visitor.Field("_visual", _visual, Engine::Optional);
  visitor.Field("_fallDown", _fallDown, Engine::Optional);
  visitor.Field("_roll", _roll, Engine::Optional);
  visitor.Field("_progressBar", _progressBar, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
