// Parking knight objects and making them new again.
#include "game/allies/knights/KnightPool.h"

#include <algorithm>
#include <typeinfo>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/viewhub/EntityRef.h"
#include "game/allies/knights/Components.h"
#include "game/allies/knights/PlayerKnightTemplate.h"

namespace Modules::QX::PlayerAssistants {

namespace {

// Every tween a knight's life started (its flight, rise, turns, bar and sinking) targets one of
// its objects, transforms or components.
void KillTweensOf(const Engine::GameObject& object) {
  // The object, its transform and its components are separate tween targets, so each is killed by
  // its own address before the walk goes down into the children. A tween left out would go on
  // moving a parked or reused body.
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  tweens.KillByTarget(&object);
  tweens.KillByTarget(&object.GetTransform());
  for (const auto& component : object.GetComponentList()) tweens.KillByTarget(component.get());
  for (const Engine::Transform* child : object.GetTransform().GetChildren()) KillTweensOf(child->GetGameObject());
}

// What a knight's life changes on a component, set back to the template's.
void RestoreComponent(Engine::Component& used, const Engine::Component& original) {
  // The enabled flag stands outside the chain below because a component can be a Behaviour and
  // also one of the listed kinds; joined to the chain, it would hide the rest. The static casts
  // throughout rely on RestoreTree having compared the exact types first.
  if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(&used))
    behaviour->SetEnabled(static_cast<const Engine::Behaviour&>(original).IsEnabled());
  if (auto* renderer = dynamic_cast<Engine::Render::MeshRenderer*>(&used)) {
    // Death puts the dead material on the renderers, and this puts the template's back.
    renderer->SetMaterial(static_cast<const Engine::Render::MeshRenderer&>(original).GetMaterial());
  } else if (auto* body = dynamic_cast<Engine::Rigidbody*>(&used)) {
    const auto& fresh = static_cast<const Engine::Rigidbody&>(original);
    body->SetKinematic(fresh.IsKinematic());
    body->SetUseGravity(fresh.GetUseGravity());
    // Velocities are zeroed, not copied, so the last life's motion does not carry over into the
    // new one.
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  } else if (auto* animator = dynamic_cast<Engine::Anim::Animator*>(&used)) {
    const auto& fresh = static_cast<const Engine::Anim::Animator&>(original);
    // Binding the controller anew starts every layer in its default state with default values.
    animator->SetController(nullptr);
    animator->SetController(fresh.GetController());
    animator->SetSpeed(fresh.GetSpeed());
    animator->SetUpdateMode(fresh.GetUpdateMode());
  } else if (auto* agent = dynamic_cast<Engine::Nav::NavMeshAgent*>(&used)) {
    const auto& fresh = static_cast<const Engine::Nav::NavMeshAgent&>(original);
    agent->Speed = fresh.Speed;
    agent->AngularSpeed = fresh.AngularSpeed;
    agent->Acceleration = fresh.Acceleration;
    agent->StoppingDistance = fresh.StoppingDistance;
    agent->UpdatePosition = fresh.UpdatePosition;
    agent->UpdateRotation = fresh.UpdateRotation;
    agent->SetStopped(fresh.IsStopped());
  } else if (auto* slider = dynamic_cast<Engine::UI::Slider*>(&used)) {
    const auto& fresh = static_cast<const Engine::UI::Slider&>(original);
    // The limits go in before the value, so the value is set against the template's range and not
    // the last knight's. Setting it without notifying keeps listeners from taking the reset for a
    // real change.
    slider->SetMinValue(fresh.GetMinValue());
    slider->SetMaxValue(fresh.GetMaxValue());
    slider->SetValueWithoutNotify(fresh.GetValue());
  }
}

// The copy's tree matches the template's: the components the pool and the view link add come
// after the template's own, and nothing of a knight removes any.
void RestoreTree(Engine::GameObject& used, const Engine::GameObject& original, bool isRoot) {
  // The root's active state is left to TakeFrom, which switches it on after the whole tree is
  // restored. Children get their own flag back here, which is how a health bar hidden at death
  // shows again.
  if (!isRoot) used.SetActive(original.IsActiveSelf());
  Engine::Transform& pose = used.GetTransform();
  const Engine::Transform& fresh = original.GetTransform();
  // For the root, position and rotation are only provisional, as TakeFrom sets the world pose
  // afterwards; its scale keeps the value given here.
  pose.SetLocalPosition(fresh.GetLocalPosition());
  pose.SetLocalRotation(fresh.GetLocalRotation());
  pose.SetLocalScale(fresh.GetLocalScale());

  const auto& components = used.GetComponentList();
  const auto& originals = original.GetComponentList();
  // Components are paired by index up to the shorter list. If the template has 5 and the copy 6,
  // indices 0 to 4 are compared and the added KnightBody at index 5 is left alone.
  for (std::size_t i = 0; i < std::min(components.size(), originals.size()); ++i) {
    Engine::Component& component = *components[i];
    const Engine::Component& source = *originals[i];
    // An exact type match is what makes the casts in RestoreComponent valid; a pair that differs
    // is skipped.
    if (typeid(component) == typeid(source)) RestoreComponent(component, source);
  }
  const auto& children = pose.GetChildren();
  const auto& freshChildren = fresh.GetChildren();
  // Children pair by index too, so reordering a knight's children would restore them from the
  // wrong originals.
  for (std::size_t i = 0; i < std::min(children.size(), freshChildren.size()); ++i)
    RestoreTree(children[i]->GetGameObject(), freshChildren[i]->GetGameObject(), false);
}

// Finds the pool by the template object's address, so each template has its own. When none
// matches, a new entity is made to hold an empty pool. The filter must be over KnightBodies, since
// every entity in it is read as one.
KnightBodies& PoolOf(Engine::Ecs::World& world, Engine::Ecs::Filter& filter, const Engine::GameObject& prefab) {
  auto& pools = world.GetPool<KnightBodies>();
  for (const Engine::Ecs::Entity entity : filter) {
    KnightBodies& pool = pools.Get(entity);
    if (pool.Prefab.Get() == &prefab) return pool;
  }
  KnightBodies& pool = pools.Add(world.NewEntity());
  pool.Prefab = &prefab;
  return pool;
}

KnightBody& MakeBody(const Engine::GameObject& prefab, glm::vec3 position, glm::quat rotation) {
  Engine::GameObject& copy = Engine::Instantiate(prefab, position, rotation);
  // KnightBody is added last, behind the template's own components, which keeps the index pairing
  // in RestoreTree aligned.
  return copy.AddComponent<KnightBody>();
}

}  // namespace

// Tweens are killed first, so none goes on animating the object once it is parked.
void KnightBody::ReturnToPool() {
  Engine::GameObject* object = GetGameObject();
  if (object == nullptr) return;
  KillTweensOf(*object);
  // A fresh copy in flight has no entity; the old one's id may soon name someone else.
  if (auto* link = object->GetComponent<ViewHub::EntityRef>()) link->Entity = Engine::Ecs::NullEntity;
  // This flag alone tells Take that the body may be handed out; the object's active state is not
  // consulted.
  _free = true;
  object->SetActive(false);
}

void KnightBody::TakeFrom(const Engine::GameObject& prefab, glm::vec3 position, glm::quat rotation) {
  Engine::GameObject& object = *GetGameObject();
  // Cleared before the restore, because a running tween could overwrite the values just set.
  KillTweensOf(object);
  RestoreTree(object, prefab, true);
  // The world pose must follow RestoreTree, which has just written the template's local pose over
  // it.
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetRotation(rotation);
  _free = false;
  // Activation comes last, so the object becomes visible with its state and place already reset.
  object.SetActive(true);
}

namespace KnightPool {

Engine::GameObject* Take(Engine::Ecs::World& world, Engine::Ecs::Filter& pools, const PlayerKnightTemplate& prefab,
                         PointType source, std::size_t places, glm::vec3 position, glm::quat rotation) {
  const Engine::GameObject* original = prefab.GetGameObject();
  if (original == nullptr) return nullptr;
  KnightBodies& pool = PoolOf(world, pools, *original);
  // Objects the engine destroyed under the pool (a scene unloading) are forgotten.
  std::erase_if(pool.Bodies, [](const Engine::Ref<KnightBody>& body) { return !body; });

  // The flag is kept per source, so one template used for both catapult and necromancy makes
  // bodies ahead once for each. The source's number is the index and must fit the array.
  bool& madeAhead = pool.MadeAhead[static_cast<std::size_t>(source)];
  if (!madeAhead) {
    madeAhead = true;
    // With 5 places this gives 2 × 5 = 10 bodies. Only the first take's count matters: a larger
    // one later makes nothing ahead, and the pool then grows singly below.
    const std::size_t ahead = BodiesPerPlace * places;
    pool.Bodies.reserve(pool.Bodies.size() + ahead);
    for (std::size_t i = 0; i < ahead; ++i) {
      KnightBody& body = MakeBody(*original, position, rotation);
      // New copies are parked the same way as used ones, so the search below finds them and the
      // first take already reuses one.
      body.ReturnToPool();
      pool.Bodies.emplace_back(&body);
    }
  }
  // The first free body in list order wins, and TakeFrom marks it busy, so the next take passes it
  // by.
  for (const Engine::Ref<KnightBody>& ref : pool.Bodies) {
    KnightBody* body = ref.Get();
    if (body == nullptr || !body->IsFree()) continue;
    body->TakeFrom(*original, position, rotation);
    return body->GetGameObject();
  }
  // No body was free. The new copy is not parked, so its flag stays false and it counts as busy;
  // listing it lets a later take reuse it after its return.
  KnightBody& body = MakeBody(*original, position, rotation);
  pool.Bodies.emplace_back(&body);
  return body.GetGameObject();
}

}  // namespace KnightPool

}  // namespace Modules::QX::PlayerAssistants
