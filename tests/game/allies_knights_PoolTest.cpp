// Knight objects are kept for the next throw or raise: the first throw makes one per landing
// point ahead, a dead knight's object goes back once its body has sunk, and the next knight
// standing in it is as new as a fresh copy of the shipped template.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/physics/Components.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/knights/KnightPool.h"
#include "game/hero/Components.h"
#include "tests/game/allies_knights_Fixture.h"

namespace KnightScenarios {
namespace {

namespace Flow = Modules::QX::Flow;
using Modules::ViewHub::OrvaneView;

class KnightPoolScenario : public KnightScenario {
 protected:
  Engine::GameObject* ObjectOf(Entity knight) { return World().GetPool<OrvaneView>().Get(knight).EngineObject.Get(); }
  // Every knight object the pool made, parked or in use.
  std::vector<Allies::KnightBody*> Bodies() {
    std::vector<Allies::KnightBody*> found;
    for (const Entity e : World().Filter<Allies::KnightBodies>().End())
      for (const auto& body : World().GetPool<Allies::KnightBodies>().Get(e).Bodies)
        if (body) found.push_back(body.Get());
    return found;
  }
  const Engine::GameObject& Template() {
    const auto* prefab = Assistants().SpawnCatapult.Get();
    EXPECT_NE(prefab, nullptr);
    return *prefab->GetGameObject();
  }

  // The parts of a knight's object that its life changes, against the template's.
  void ExpectAsNew(const Engine::GameObject& used, const Engine::GameObject& fresh) {
    SCOPED_TRACE(used.GetName());
    EXPECT_EQ(used.IsActiveSelf(), fresh.IsActiveSelf());
    const glm::vec3 offset = used.GetTransform().GetLocalPosition() - fresh.GetTransform().GetLocalPosition();
    EXPECT_LT(glm::length(offset), 1e-4f) << "a limb left where the ragdoll threw it";
    if (auto* renderer = used.GetComponent<Engine::Render::MeshRenderer>()) {
      EXPECT_EQ(renderer->GetMaterial(), fresh.GetComponent<Engine::Render::MeshRenderer>()->GetMaterial())
          << "the body keeps the dead look";
    }
    if (auto* body = used.GetComponent<Engine::Rigidbody>()) {
      EXPECT_EQ(body->IsKinematic(), fresh.GetComponent<Engine::Rigidbody>()->IsKinematic());
      EXPECT_EQ(body->GetUseGravity(), fresh.GetComponent<Engine::Rigidbody>()->GetUseGravity());
    }
    std::vector<Engine::Collider*> colliders, freshColliders;
    used.GetComponents(colliders);
    fresh.GetComponents(freshColliders);
    for (std::size_t i = 0; i < std::min(colliders.size(), freshColliders.size()); ++i)
      EXPECT_EQ(colliders[i]->IsEnabled(), freshColliders[i]->IsEnabled());
    const auto& children = used.GetTransform().GetChildren();
    const auto& freshChildren = fresh.GetTransform().GetChildren();
    ASSERT_EQ(children.size(), freshChildren.size());
    for (std::size_t i = 0; i < children.size(); ++i)
      ExpectAsNew(children[i]->GetGameObject(), freshChildren[i]->GetGameObject());
  }
};

TEST_F(KnightPoolScenario, ADeadKnightsObjectServesTheNextThrowAsNew) {
  KeepTheRoundOpen();
  const int points = static_cast<int>(CatapultData().FlyPoints.size());
  // Slower than a body sinks, so the dead knight's object is back before the next throw.
  const float reload = 2.0f * Assistants().DisappearWaiterKnight + 1.0f;
  TakeCatapult(reload);
  ASSERT_TRUE(RunUntilKnights(1, reload + 3.0f));
  const int ahead = static_cast<int>(Allies::KnightPool::BodiesPerPlace) * points;
  EXPECT_EQ(static_cast<int>(Bodies().size()), ahead) << "two objects per landing point are made ahead";
  int parked = 0;
  for (const Allies::KnightBody* body : Bodies()) parked += body->IsFree() ? 1 : 0;
  EXPECT_EQ(parked, ahead - 1);

  const Entity fallen = Knights().front();
  Engine::GameObject* object = ObjectOf(fallen);
  ASSERT_NE(object, nullptr);
  World().GetPool<Flow::DestroySignal>().GetOrAdd(fallen);
  ASSERT_TRUE(RunUntil([&] { return !World().IsEntityAlive(fallen); }, Frames(2.0f * Assistants().DisappearWaiterKnight + 1.0f)));
  Step();
  ASSERT_NE(object->GetComponent<Allies::KnightBody>(), nullptr) << "the body was destroyed, not kept";
  EXPECT_FALSE(object->IsActiveSelf()) << "a parked knight stays on the field";
  EXPECT_TRUE(object->GetComponent<Allies::KnightBody>()->IsFree());

  // Use up every parked object and the dead knight's: the pool makes no more than it holds.
  std::set<const Engine::GameObject*> served;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Entity knight : Knights()) served.insert(ObjectOf(knight));
        return static_cast<int>(served.size()) >= points;
      },
      Frames(static_cast<float>(points + 1) * reload + 3.0f)));
  EXPECT_EQ(static_cast<int>(Bodies().size()), ahead) << "the pool made more than it holds ahead";
  EXPECT_TRUE(served.count(object) > 0) << "the dead knight's object was not taken again";

  Entity again = Engine::Ecs::NullEntity;
  for (const Entity knight : Knights())
    if (ObjectOf(knight) == object) again = knight;
  ASSERT_NE(again, Engine::Ecs::NullEntity);
  EXPECT_FLOAT_EQ(Knight(again).CurrentHP, Assistants().HPKnight);
  EXPECT_TRUE(Has<Modules::QX::Hero::EnemyAttackableTag>(again));
  EXPECT_TRUE(Has<Modules::Physics::RagdollRef>(again));
  EXPECT_TRUE(Has<Modules::Physics::NavMeshAgentRef>(again));
  std::vector<Modules::ViewHub::EntityRef*> links;
  object->GetComponents(links);
  ASSERT_EQ(links.size(), 1u) << "each spawn added its own link";
  EXPECT_EQ(links.front()->Entity, again);
  ASSERT_NE(Knight(again).HPBar.Get(), nullptr);
  EXPECT_FLOAT_EQ(Knight(again).HPBar->GetValue(), Assistants().HPKnight);
  EXPECT_FALSE(Knight(again).HPBar->GetGameObject()->IsActiveSelf()) << "a knight at full health shows no bar";
  auto* animator = object->GetComponentInChildren<Engine::Anim::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->IsEnabled());
  EXPECT_FALSE(animator->GetBool("isFlying")) << "the landed knight still flies";
  EXPECT_TRUE(object->GetComponent<Engine::Nav::NavMeshAgent>()->IsEnabled());
  // Its limbs, looks and bodies are the template's, whatever the ragdoll did to the last knight.
  const auto& limbs = object->GetTransform().GetChildren();
  const auto& freshLimbs = Template().GetTransform().GetChildren();
  ASSERT_EQ(limbs.size(), freshLimbs.size());
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    if (limbs[i]->GetGameObject().GetName() == "HPBar") continue;  // shown by health, checked above
    ExpectAsNew(limbs[i]->GetGameObject(), freshLimbs[i]->GetGameObject());
  }
}

}  // namespace
}  // namespace KnightScenarios
