// Necromancy and the corpse upgrades on the shipped level: the first death after necromancy is
// owned raises a knight from the shipped template on a shipped raise place whatever the chance,
// later ones by chance; bodies burst or freeze by their upgrade and otherwise sink.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "framework/physics/Components.h"
#include "framework/physics/RagdollComponent.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "tests/game/allies_knights_Fixture.h"

namespace KnightScenarios {
namespace {

namespace Effects = Modules::QX::PlayerUpgrade;
namespace Flow = Modules::QX::Flow;
using Modules::States::DestroyTag;

class NecromancyScenario : public KnightScenario {
 protected:
  // Play with a stream of walkers, one every second.
  void PlayWithWalkers() {
    StartWith({Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 30, 1.0f),
               Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 1, 600.0f)});
    ASSERT_TRUE(RunUntilPlay());
  }
  void KillOne() {
    ASSERT_TRUE(RunUntil([&] { return !Living().empty(); }, Frames(3.0f)));
    World().GetPool<Flow::DestroySignal>().GetOrAdd(Living().front());
    Step();
  }
  int Raised() {
    int raised = 0;
    for (const Entity e : World().Filter<Allies::OccupiedPoint>().End())
      raised += World().GetPool<Allies::OccupiedPoint>().Get(e).Type == Allies::PointType::Necromancy ? 1 : 0;
    return raised;
  }
  int FreePlaces() {
    int free = 0;
    for (const Entity e : World().Filter<Allies::NecromancyPoints>().End())
      free += static_cast<int>(World().GetPool<Allies::NecromancyPoints>().Get(e).Points.size());
    return free;
  }
};

TEST_F(NecromancyScenario, TheFirstDeathRaisesAKnightForSureAndLaterOnesByChance) {
  PlayWithWalkers();
  const int places = FreePlaces();
  ASSERT_GE(places, 1) << "the shipped level has no raise places";
  Bonuses().NecromancyChance = {0.0f};
  Take(PlayerUpgradeType::Necromancy, 1);

  KillOne();
  ASSERT_EQ(Raised(), 1) << "the first death did not raise";
  EXPECT_EQ(FreePlaces(), places - 1);
  // The knight stands up after its rise, from the knight template, with full health.
  ASSERT_TRUE(RunUntilKnights(1, 5.0f));
  EXPECT_FLOAT_EQ(Knight(Knights().front()).CurrentHP, Assistants().HPKnight);

  // The first-raise rule is spent: with no chance nothing more rises.
  KillOne();
  KillOne();
  EXPECT_EQ(Raised(), 1);

  // With a sure chance each death raises on a free place until none is left.
  Bonuses().NecromancyChance = {1.0f};
  for (int i = 0; i < places + 1; ++i) KillOne();
  EXPECT_EQ(Raised(), places);
  EXPECT_EQ(FreePlaces(), 0);
}

TEST_F(NecromancyScenario, AKnightsDeathFreesItsRaisePlace) {
  PlayWithWalkers();
  const int places = FreePlaces();
  Take(PlayerUpgradeType::Necromancy, 1);
  KillOne();
  ASSERT_TRUE(RunUntilKnights(1, 5.0f));
  World().GetPool<Flow::DestroySignal>().GetOrAdd(Knights().front());
  Step();
  EXPECT_EQ(FreePlaces(), places);
  EXPECT_TRUE(Knights().empty());
}

class CorpseScenario : public NecromancyScenario {
 protected:
  void Sure(PlayerUpgradeType type) { Bonuses().UpgradesProbabilities[type].Values = {1.0f}; }
  Entity KillAt(glm::vec3 at) {
    Entity body = Engine::Ecs::NullEntity;
    EXPECT_TRUE(RunUntil([&] { return !Living().empty(); }, Frames(3.0f)));
    if (Living().empty()) return body;
    body = Living().front();
    MoveTo(body, at);
    World().GetPool<Flow::DestroySignal>().GetOrAdd(body);
    Step(2);  // the body is made late in one frame, and had its roll early in the next
    return body;
  }
  glm::vec3 Field() const { return {0.0f, 0.0f, -20.0f}; }
  // Where a burst or freeze centres: the body's first limb.
  glm::vec3 BodyCentre(Entity body) {
    const auto* ragdoll = World().GetPool<Modules::Physics::RagdollRef>().Get(body).Ref.Get();
    if (ragdoll == nullptr || ragdoll->RagdollRigidbodies.empty() || ragdoll->RagdollRigidbodies.front().Get() == nullptr)
      return PositionOf(body);
    return ragdoll->RagdollRigidbodies.front()->GetGameObject()->GetTransform().GetPosition();
  }
};

TEST_F(CorpseScenario, AFrostCorpseSlowsTheWalkersNearIt) {
  PlayWithWalkers();
  Sure(PlayerUpgradeType::FrostCorpse);
  Take(PlayerUpgradeType::FrostCorpse, 1);
  const Entity body = KillAt(Field());
  ASSERT_TRUE(Has<Effects::CorpseApplied>(body)) << "the sure roll did not mark the body";
  const Entity near = HeldWalker(Field());
  // The walker keeps beside the falling body, so it stands within the freeze whatever the push.
  ASSERT_TRUE(RunUntil(
      [&] {
        MoveTo(near, BodyCentre(body) + glm::vec3(0.5f, 0.0f, 0.0f));
        return !Has<Effects::CorpseApplied>(body);
      },
      Frames(Bonuses().EffectActivatedTime + 1.0f)));
  ASSERT_TRUE(Has<Enemies::SpeedChanger>(near)) << "the frozen body slowed nobody";
  EXPECT_FLOAT_EQ(World().GetPool<Enemies::SpeedChanger>().Get(near).SpeedMultiplier,
                  Bonuses().FrostCorpseSpeedMultiplier.front());
}

TEST_F(CorpseScenario, AnExplosionCorpseBurstsIntoEightShotsAndNeverFreezes) {
  PlayWithWalkers();
  Sure(PlayerUpgradeType::ExplosionCorpse);
  Sure(PlayerUpgradeType::FrostCorpse);
  Take(PlayerUpgradeType::ExplosionCorpse, 1);
  Take(PlayerUpgradeType::FrostCorpse, 1);
  const Entity body = KillAt(Field());
  ASSERT_TRUE(Has<Effects::CorpseApplied>(body));
  EXPECT_EQ(World().GetPool<Effects::CorpseApplied>().Get(body).Type, PlayerUpgradeType::ExplosionCorpse);
  const Entity near = HeldWalker(Field());
  const int bulletsBefore = Count<Modules::QX::Hero::CustomDamage>();
  bool burst = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        MoveTo(near, BodyCentre(body) + glm::vec3(0.5f, 0.0f, 0.0f));
        burst = burst || Count<Modules::QX::Hero::CustomDamage>() >= bulletsBefore + 8;
        return !Has<Effects::CorpseApplied>(body);
      },
      Frames(Bonuses().EffectActivatedTime + 1.0f)));
  Step();
  burst = burst || Count<Modules::QX::Hero::CustomDamage>() >= bulletsBefore + 8;
  EXPECT_TRUE(burst) << "the body did not burst into eight shots";
  EXPECT_FALSE(Has<Enemies::SpeedChanger>(near)) << "a body froze while the burst was owned";
}

TEST_F(CorpseScenario, WithoutTheUpgradesABodySinksAfterItsTime) {
  PlayWithWalkers();
  const Entity body = KillAt(Field());
  EXPECT_TRUE(Has<Effects::CorpseUsedTag>(body));
  EXPECT_FALSE(Has<Effects::CorpseApplied>(body));
  const float start = PositionOf(body).y;
  const float waiter = World().GetPool<Enemies::CorpseEffect>().Get(body).DisappearWaiter;
  Step(Frames(waiter * 1.8f));
  ASSERT_TRUE(World().IsEntityAlive(body));
  EXPECT_LT(PositionOf(body).y, start - 1.0f) << "the body never sank";
}

}  // namespace
}  // namespace KnightScenarios
