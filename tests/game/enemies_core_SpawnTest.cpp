// The shipped enemy kinds and their looks: every kind's template spawns a live enemy of its row
// with what its kind does; health and its bar; armour that breaks at its thresholds; the damage
// numbers' text; a snowball that rolls into the wall.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "framework/levelspawner/Components.h"
#include "framework/physics/Components.h"
#include "game/enemies/DestroyOnWallTrigger.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/EnemyArmorBreak.h"
#include "game/battlefield/LadderTemplate.h"
#include "game/enemies/ShowTakenDamageComponent.h"
#include "tests/game/enemies_core_Fixture.h"

namespace EnemyCoreTests {
namespace {

using Data::EnemyTypes;

// Checks what a freshly spawned enemy of a shipped kind carries and how its view parts react. No
// systems are built here: tests call SetHP, OnHit, OnClimb, ShowDamage or OnTriggerEnter directly
// on the spawned components and move the default tween scheduler forward by hand, so slides,
// shrinking and fading advance by exact times. One table-driven test goes through the kinds, and
// the Armour fixture adds helpers that read the lost or kept pieces back from the object's
// hierarchy.
class EnemyKinds : public EnemyWorld {};

// What each kind's view components put on its enemy, beyond what every enemy has.
enum Adds : unsigned {
  Simple = 1u << 0,  // SimpleEnemyTag
  Melee = 1u << 1,
  Range = 1u << 2,
  Target = 1u << 3,  // PlayerCanTargetTag
  Exclude = 1u << 4,
  Carrier = 1u << 5,  // EnemyWithLadder
  // Separate from Range, because a catapult is ranged without having ShooterEnemy.
  Shooter = 1u << 6,
  Barrel = 1u << 7,
  Flyer = 1u << 8,
  Catapult = 1u << 9,
  Ball = 1u << 10,
  Boss = 1u << 11,
  MiniBoss = 1u << 12,
};

TEST_F(EnemyKinds, EveryKindSpawnsALiveEnemyOfItsRowWithWhatItsKindDoes) {
  // Ladder carriers are not walkers, as they get neither SimpleEnemyTag nor PlayerCanTargetTag.
  const unsigned walker = Simple | Melee | Target;
  const std::vector<std::pair<EnemyTypes, unsigned>> kinds = {
      {EnemyTypes::Simple, walker},
      {EnemyTypes::Ladder, Carrier | Melee},
      {EnemyTypes::Armor1, walker},
      {EnemyTypes::Armor2, walker},
      {EnemyTypes::Armor3, walker},
      {EnemyTypes::Runner, walker},
      {EnemyTypes::Tutorial, walker},
      {EnemyTypes::Shooter, Shooter | Range | Target},
      {EnemyTypes::Barrel, Barrel | Shooter | Range | Target},
      {EnemyTypes::Fly, Flyer | Target},
      {EnemyTypes::MiniBossBarrel, MiniBoss | Shooter | Range | Target},
      {EnemyTypes::MiniBossMagician, MiniBoss | Shooter | Range | Target},
      {EnemyTypes::BossSimple, Boss},
      {EnemyTypes::BossKnight, Boss},
      {EnemyTypes::BossAlien, Boss},
      {EnemyTypes::BossDino, Boss},
      {EnemyTypes::MiniBossYeti, MiniBoss},
      {EnemyTypes::Catapult, Catapult | Range | Exclude},
      {EnemyTypes::MiniBossElephant, MiniBoss},
      {EnemyTypes::BossYeti, Boss},
      {EnemyTypes::SnowThrower, Shooter | Range | Target},
      {EnemyTypes::SimpleSnow, walker},
      {EnemyTypes::LadderSnow, Carrier | Melee},
      {EnemyTypes::RunnerSnow, walker},
      {EnemyTypes::ShooterSnow, Shooter | Range | Target},
      {EnemyTypes::Armor1Snow, walker},
      {EnemyTypes::Armor2Snow, walker},
      {EnemyTypes::Armor3Snow, walker},
      {EnemyTypes::Snowball, Ball | Target},
  };
  // Guards the table's length, so that a row dropped by mistake does not go unnoticed; the count
  // has to change together with the table.
  ASSERT_EQ(kinds.size(), 29u);
  const int enemyLayer = Engine::Physics::NameToLayer("Enemy");
  // A negative layer means the name is unknown, and comparing the objects' layers with it would
  // prove nothing.
  ASSERT_GE(enemyLayer, 0);
  std::set<std::string> looks;

  for (const auto& [kind, adds] : kinds) {
    const std::string name(Data::EnemyTypeName(kind));
    // Adds the kind's name to each failure message from this pass of the loop.
    SCOPED_TRACE(name);
    const Entity entity = Spawn(kind);
    // Later lines read the Enemy component without checking, so the test stops here if the spawn
    // failed.
    ASSERT_TRUE(Has<Enemies::Enemy>(entity));
    const Enemies::Enemy& enemy = EnemyOf(entity);
    const Data::EnemyConfig row = config().GetEnemyConfig(kind);
    // A kind without a row would get the first row of the table, whose Type differs from the one
    // asked for, so this comparison catches the fallback.
    EXPECT_EQ(enemy.Config.Type, kind) << "every kind has its own row";
    EXPECT_FLOAT_EQ(enemy.CurrentHP, row.HP);
    if (kind != EnemyTypes::Tutorial) {  // built in; every shipped row climbs in a time
      EXPECT_GT(row.WallClimbTime, 0.0f);
      EXPECT_GT(row.LadderClimbTime, 0.0f);
    }
    ASSERT_NE(enemy.HPBar.Get(), nullptr);
    EXPECT_FLOAT_EQ(enemy.HPBar->GetMaxValue(), row.HP);
    EXPECT_FLOAT_EQ(enemy.HPBar->GetValue(), row.HP);
    EXPECT_FALSE(enemy.HPBar->GetGameObject()->IsActiveSelf()) << "hidden at full health";
    EXPECT_NE(enemy.Animations.Get(), nullptr);
    EXPECT_FLOAT_EQ(world.GetPool<Enemies::ExpGiver>().Get(entity).ExpGain, row.ExpGain);
    EXPECT_TRUE(Has<Modules::LevelSpawner::LevelEntityTag>(entity));
    EXPECT_TRUE(Has<Flow::RemoveOnNextLevelTag>(entity));
    EXPECT_TRUE(Has<Modules::Physics::RagdollRef>(entity));
    EXPECT_TRUE(Has<Enemies::ShowTakenDamage>(entity));
    // The catapult is the one kind spawned without a navigation agent, which code handling enemies
    // has to allow for.
    EXPECT_EQ(Has<Modules::Physics::NavMeshAgentRef>(entity), kind != EnemyTypes::Catapult);

    Engine::GameObject& object = ObjectOf(entity);
    EXPECT_TRUE(object.CompareTag("Enemy"));
    EXPECT_EQ(object.GetLayer(), enemyLayer);
    const auto* hitCollider = object.GetComponent<Engine::CapsuleCollider>();
    ASSERT_NE(hitCollider, nullptr);
    EXPECT_TRUE(hitCollider->IsEnabled()) << "switched on by the spawn";

    // Size and colour tell the kinds apart.
    std::vector<Engine::Render::MeshRenderer*> renderers;
    object.GetComponentsInChildren(renderers);
    ASSERT_FALSE(renderers.empty());
    const glm::vec4 colour = renderers.front()->GetDrawColor();
    const glm::vec3 scale = renderers.front()->GetGameObject()->GetTransform().GetLocalScale();
    // Two decimals decide whether looks differ: widths 1.001 and 1.004 both become 1.00. Kinds
    // alike in colour and in x and y scale collapse into one set entry, and the size check after
    // the loop fails.
    looks.insert(fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} {:.2f}", colour.r, colour.g, colour.b, scale.x, scale.y));

    // Comparing for equality fails on a missing component as well as on one that the table does
    // not list.
    EXPECT_EQ(Has<Enemies::BossTag>(entity), (adds & Boss) != 0);
    EXPECT_EQ(Has<Enemies::MiniBossTag>(entity), (adds & MiniBoss) != 0);
    // How bosses fight is up to the bosses' own view components.
    if (adds & (Boss | MiniBoss)) continue;
    EXPECT_EQ(Has<Enemies::SimpleEnemyTag>(entity), (adds & Simple) != 0);
    EXPECT_EQ(Has<Enemies::MeleeEnemyTag>(entity), (adds & Melee) != 0);
    EXPECT_EQ(Has<Enemies::RangeEnemyTag>(entity), (adds & Range) != 0);
    EXPECT_EQ(Has<Enemies::PlayerCanTargetTag>(entity), (adds & Target) != 0);
    EXPECT_EQ(Has<Enemies::ExcludeFromCountTag>(entity), (adds & Exclude) != 0);
    EXPECT_EQ(Has<Enemies::EnemyWithLadder>(entity), (adds & Carrier) != 0);
    EXPECT_EQ(Has<Enemies::ShooterEnemy>(entity), (adds & Shooter) != 0);
    EXPECT_EQ(Has<Enemies::BarrelEnemy>(entity), (adds & Barrel) != 0);
    EXPECT_EQ(Has<Enemies::FlyEnemy>(entity), (adds & Flyer) != 0);
    EXPECT_EQ(Has<Enemies::Catapult>(entity), (adds & Catapult) != 0);
    EXPECT_EQ(Has<Enemies::SnowBall>(entity), (adds & Ball) != 0);
    if (adds & Carrier) {
      EXPECT_NE(world.GetPool<Enemies::EnemyWithLadder>().Get(entity).Ladder.Get(), nullptr);
    }
    if (adds & Shooter) {
      EXPECT_TRUE(static_cast<bool>(world.GetPool<Enemies::ShooterEnemy>().Get(entity).ProjectileSpawn));
    }
    if (adds & Barrel) {
      const Engine::GameObject* barrel = world.GetPool<Enemies::BarrelEnemy>().Get(entity).Barrel.Get();
      ASSERT_NE(barrel, nullptr);
      EXPECT_TRUE(barrel->IsActiveSelf()) << "carried in sight";
    }
    if (adds & Catapult) {
      EXPECT_EQ(world.GetPool<Enemies::Catapult>().Get(entity).EnemySitting.Id, -1);
    }
  }
  EXPECT_EQ(looks.size(), kinds.size());
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EnemyKinds, SetHPClampsFromAboveOnlyAndShowsTheBarWhileHurt) {
  const Entity entity = Spawn(EnemyTypes::Armor1);
  Enemies::Enemy& enemy = EnemyOf(entity);
  const float max = enemy.HPBar->GetMaxValue();
  struct Case {
    float Given, Current;
    bool Shown;
  };
  // The cases run in order on one enemy: half health brings the bar up, and the return to the
  // maximum has to hide it again. At -4 the health stays negative while the bar stops at 0.
  for (const Case& c : std::vector<Case>{{max + 5.0f, max, false}, {max / 2.0f, max / 2.0f, true},
                                         {max, max, false}, {-4.0f, -4.0f, true}}) {
    enemy.SetHP(c.Given);
    EXPECT_FLOAT_EQ(enemy.CurrentHP, c.Current) << c.Given;
    EXPECT_EQ(enemy.HPBar->GetGameObject()->IsActiveSelf(), c.Shown) << c.Given;
    // A slide takes 0.2 s, so this step ends it before the value is read.
    Engine::Tween::Default().Update(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(enemy.HPBar->GetValue(), std::max(c.Current, 0.0f)) << c.Given;
  }
}

TEST_F(EnemyKinds, TheBarSlidesLinearlyAndANewValueReplacesTheRunningSlide) {
  const Entity entity = Spawn(EnemyTypes::Armor3);
  Enemies::Enemy& enemy = EnemyOf(entity);
  const float max = enemy.HPBar->GetMaxValue();
  enemy.SetHP(max - 4.0f);
  Engine::Tween::Default().Update(0.1f, 0.1f);
  EXPECT_NEAR(enemy.HPBar->GetValue(), max - 2.0f, 1e-3f) << "half way after half the time";
  // The new slide starts from about max - 2 while the first still has 0.1 s to go. Were the first
  // left running, it would keep pulling the bar towards max - 4.
  enemy.SetHP(max - 8.0f);
  Engine::Tween::Default().Update(0.2f, 0.2f);
  EXPECT_FLOAT_EQ(enemy.HPBar->GetValue(), max - 8.0f);
}

// --- Armour ---

class Armour : public EnemyWorld {
 protected:
  struct Pieces {
    bool Axe, Helmet, Shield, FullShield;
  };
  // Whether each piece still hangs on the body (a lost one is unparented or hidden).
  Pieces Worn(Entity entity) {
    Engine::Transform& root = ObjectOf(entity).GetTransform();
    const auto on = [&root](const char* path) {
      // Find searches below the root, so a piece that was unparented is not found, even if it is
      // still active in the scene.
      Engine::Transform* piece = root.Find(path);
      return piece != nullptr && piece->GetGameObject().IsActiveSelf();
    };
    // The shield counts as worn only while both of its halves are on.
    return {on("Armour/Axe"), on("Armour/Helmet"), on("Armour/ShieldTop") && on("Armour/ShieldBottom"),
            on("Armour/FullShield")};
  }
  bool RunsWithoutShield(Entity entity) {
    return EnemyOf(entity).Animations->GetAnimator()->GetBool(Enemies::EnemyArmorBreak::RunWithoutShieldBool);
  }
};

TEST_F(Armour, PiecesFallAtTheirThresholdsEachOnce) {
  const Entity armor2 = Spawn(EnemyTypes::Armor2);
  Enemies::EnemyAnimations& looks = *EnemyOf(armor2).Animations;
  // OnHit takes the share of health left. The axe survives 0.7 and falls at 0.6, and 0.3 is the
  // first value here below the helmet's third.
  looks.OnHit(0.7f);
  EXPECT_TRUE(Worn(armor2).Axe);
  looks.OnHit(0.6f);
  EXPECT_FALSE(Worn(armor2).Axe);
  EXPECT_TRUE(Worn(armor2).Helmet) << "the second helmet goes at a third";
  looks.OnHit(0.3f);
  EXPECT_FALSE(Worn(armor2).Helmet);

  // A fresh enemy is needed, since the pieces of the first are gone. A single drop to 0.2 passes
  // both thresholds and must not stop at the first.
  const Entity struck = Spawn(EnemyTypes::Armor2);
  EnemyOf(struck).Animations->OnHit(0.2f);
  EXPECT_FALSE(Worn(struck).Axe) << "one blow from full to a fifth takes both";
  EXPECT_FALSE(Worn(struck).Helmet);

  const Entity armor1 = Spawn(EnemyTypes::Armor1);
  EnemyOf(armor1).Animations->OnHit(0.55f);
  EXPECT_TRUE(Worn(armor1).Helmet);
  // Exactly half is enough, so the threshold itself counts; 0.55 above still leaves the helmet on.
  EnemyOf(armor1).Animations->OnHit(0.5f);
  EXPECT_FALSE(Worn(armor1).Helmet);

  const Entity armor3 = Spawn(EnemyTypes::Armor3);
  EnemyOf(armor3).Animations->OnHit(0.4f);
  EXPECT_FALSE(Worn(armor3).Shield);
  EXPECT_FALSE(Worn(armor3).FullShield) << "broken, not thrown";
  EXPECT_TRUE(RunsWithoutShield(armor3));
}

TEST_F(Armour, AShieldBearerThrowsItsShieldWhenItStartsToClimbAndOnlyThen) {
  const Entity entity = Spawn(EnemyTypes::Armor3Snow);
  Enemies::EnemyAnimations& looks = *EnemyOf(entity).Animations;
  Engine::Transform* fullShield = ObjectOf(entity).GetTransform().Find("Armour/FullShield");
  ASSERT_NE(fullShield, nullptr);
  // Kept before the throw, because the shield leaves the hierarchy and Find from the body no
  // longer reaches it.
  Engine::GameObject& thrown = fullShield->GetGameObject();
  const glm::vec3 before = fullShield->GetPosition();

  looks.OnClimb(true, false);
  EXPECT_FALSE(Worn(entity).Shield);
  EXPECT_TRUE(thrown.IsActiveSelf());
  EXPECT_EQ(thrown.GetTransform().GetParent(), nullptr) << "it loses hold";
  EXPECT_FALSE(thrown.GetComponent<Engine::Rigidbody>()->IsKinematic());
  // The throw shifts the shield by one unit at once, with no physics step run in between.
  EXPECT_NEAR(glm::length(thrown.GetTransform().GetPosition() - before), 1.0f, 1e-4f);
  EXPECT_TRUE(RunsWithoutShield(entity));

  // Later hits below half find nothing left to throw.
  const glm::vec3 landed = thrown.GetTransform().GetPosition();
  looks.OnHit(0.2f);
  looks.OnClimb(true, false);
  // Exact equality is meant: a second throw would shift the shield again.
  EXPECT_EQ(thrown.GetTransform().GetPosition(), landed);

  const Entity plain = Spawn(EnemyTypes::Armor1);
  EnemyOf(plain).Animations->OnClimb(true, false);
  EXPECT_TRUE(Worn(plain).Helmet) << "only shield bearers throw on climbing";
}

TEST_F(Armour, ALostPieceShrinksAwayAfterItsTime) {
  const Entity entity = Spawn(EnemyTypes::Armor1);
  Engine::GameObject& helmet = ObjectOf(entity).GetTransform().Find("Armour/Helmet")->GetGameObject();
  // The Ref turns false once its object is destroyed, while the plain reference must not be used
  // after that.
  const Engine::Ref<Engine::GameObject> piece = &helmet;
  EnemyOf(entity).Animations->OnHit(0.1f);
  const float liveTime = config().ArmorLiveTime;
  // One step covers the waiting time from the configuration plus 0.6 s to let the shrinking
  // finish.
  Engine::Tween::Default().Update(liveTime + 0.6f, liveTime + 0.6f);
  Frame();
  EXPECT_FALSE(piece) << "destroyed once shrunk";
}

// --- Damage numbers ---

TEST(EnemyDamageNumbers, ShowTheDamageRoundedHalfToEven) {
  using Enemies::ShowTakenDamageComponent;
  // 2.5 and 3.5 together pin the rule: rounding halves up would give 3 and 4, and cutting off the
  // fraction 2 and 3.
  const std::vector<std::pair<float, std::string>> cases = {
      {2.5f, "2"}, {3.5f, "4"}, {10.0f, "10"}, {0.4f, "0"}, {7.49f, "7"}, {12.6f, "13"}, {250.0f, "250"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ShowTakenDamageComponent::DamageText(value), text) << value;
}

TEST_F(EnemyKinds, ANewDamageNumberFinishesTheOneInTheAir) {
  const Entity entity = Spawn(EnemyTypes::Simple);
  Enemies::ShowTakenDamageComponent& view = *world.GetPool<Enemies::ShowTakenDamage>().Get(entity).View;
  Engine::Transform* label = ObjectOf(entity).GetTransform().Find("Damage");
  ASSERT_NE(label, nullptr);
  const glm::vec3 start = label->GetLocalPosition();
  view.ShowDamage(3.0f);
  Engine::Tween::Default().Update(0.1f, 0.1f);
  EXPECT_GT(label->GetLocalPosition().y, start.y) << "rising";
  // The first number is still rising at this point. Were it not finished first, the label would
  // start from the raised place, and numbers in quick succession would climb away from the enemy.
  view.ShowDamage(5.0f);
  EXPECT_EQ(label->GetLocalPosition(), start) << "the next one starts from the label's place";
  Engine::Tween::Default().Update(2.0f, 2.0f);
  EXPECT_EQ(label->GetGameObject().GetComponent<Engine::UI::Label>()->GetText(), "5");
  EXPECT_FLOAT_EQ(label->GetGameObject().GetComponent<Engine::UI::Label>()->GetColor().a, 0.0f) << "faded out";
}

// --- Rolling into the wall ---

TEST_F(EnemyKinds, ASnowballThatReachesTheWallBreaksAndGivesNoExperience) {
  const Entity ball = Spawn(EnemyTypes::Snowball);
  // An ordinary enemy serves as a control: the ball's experience is cleared on its own component,
  // and the walker must keep its own.
  const Entity walker = Spawn(EnemyTypes::Simple);
  Engine::GameObject& wall = Engine::SceneManager::GetActiveScene().CreateRoot("Wall");
  wall.SetTag("Wall");
  auto& wallCollider = wall.AddComponent<Engine::BoxCollider>();
  Engine::GameObject& ground = Engine::SceneManager::GetActiveScene().CreateRoot("Ground");
  auto& groundCollider = ground.AddComponent<Engine::BoxCollider>();

  auto* trigger = ObjectOf(ball).GetComponent<Enemies::DestroyOnWallTrigger>();
  ASSERT_NE(trigger, nullptr);
  // The callback is called by hand, so no physics step or real overlap is needed.
  trigger->OnTriggerEnter(groundCollider);
  EXPECT_FALSE(Has<Flow::DestroySignal>(ball)) << "only the wall breaks it";
  trigger->OnTriggerEnter(wallCollider);
  // The signal can still be read here because no end-of-frame systems run in this test.
  EXPECT_TRUE(Has<Flow::DestroySignal>(ball));
  EXPECT_FLOAT_EQ(world.GetPool<Enemies::ExpGiver>().Get(ball).ExpGain, 0.0f);
  EXPECT_GT(world.GetPool<Enemies::ExpGiver>().Get(walker).ExpGain, 0.0f);
}

}  // namespace
}  // namespace EnemyCoreTests
