// The hero entity from its shipped template: the health it starts with, the look, animator and
// shoot point of the hero in use (premium from its NewSkin level on), the refresh on
// UpdatePlayerSkinSignal, the per-hero values with their Archer fallback, the stun particles and
// death at the touch of an enemy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "framework/physics/Components.h"
#include "game/data/StatsChange.h"
#include "game/hero/DieOnEnemyTrigger.h"
#include "game/hero/PlayerAnimations.h"
#include "game/hero/PlayerInteractedEffector.h"
#include "game/hero/PlayerSkins.h"
#include "game/hero/UpdatePlayerSkin.h"
#include "tests/game/hero_entity_Fixture.h"

namespace HeroLifeTests {
namespace {

using Data::PlayerSkinType;

// Each hero's normal look is followed by its premium one. The names must match direct children of
// the hero's root, since ShownLooks reads each child it finds without a null check, and ShownLooks
// lists its result in this order.
constexpr const char* kLooks[] = {"Archer",   "ArcherPremium",   "StormTrooper",
                                  "StormTrooperPremium", "Ninja", "NinjaPremium",
                                  "Magician", "MagicianPremium", "Military",
                                  "MilitaryPremium"};

// Helpers that read the spawned hero through its view's transform and its Player component. They
// look only at the result in the scene, so a case can run a system and then check what the player
// would see.
class HeroEntity : public HeroWorld {
 protected:
  // Searches the direct children only and returns the first with that name, or nullptr. An object
  // deeper down, such as a look's ShootPoint, needs a second call with the look as parent.
  static Engine::GameObject* ChildOf(Engine::Transform& parent, const std::string& name) {
    for (Engine::Transform* child : parent.GetChildren()) {
      if (child->GetGameObject().GetName() == name) return &child->GetGameObject();
    }
    return nullptr;
  }
  Engine::GameObject* Child(Entity hero, const std::string& name) { return ChildOf(TransformOf(hero), name); }
  // Asks for activity in the hierarchy, so a look under an inactive parent counts as hidden.
  // Returning every look shown lets one comparison catch both no look and two looks at once.
  std::vector<std::string> ShownLooks(Entity hero) {
    std::vector<std::string> shown;
    for (const char* look : kLooks) {
      if (Child(hero, look)->IsActiveInHierarchy()) shown.emplace_back(look);
    }
    return shown;
  }
  // Needs a hero from SpawnHero: BareHero leaves Animations unset.
  Hero::PlayerAnimations& AnimationsOf(Entity hero) { return *PlayerOf(hero).Animations.Get(); }
};

// No group is built, so the values checked are the ones Spawn itself leaves. The placeholder
// maximum is 10: a cached 7 stays 7 and shows the bar, a cached 25 is cut to 10, and a full hero
// has its bar hidden.
TEST_F(HeroEntity, SpawnStartsFromTheCarriedHealthUnderAPlaceholderMaximum) {
  struct Case {
    float Cached;
    float ExpectedHP;
    bool BarShown;
  };
  for (const Case& c : std::vector<Case>{{Data::PlayerDataSerializer::NON_HP, 10.0f, false},
                                         {7.0f, 7.0f, true},
                                         {25.0f, 10.0f, false}}) {
    // Has to come before SpawnHero, because the spawn takes its starting health from this cache.
    Data::PlayerDataSerializer::SaveHP(c.Cached);
    const Entity hero = SpawnHero();
    EXPECT_FLOAT_EQ(PlayerOf(hero).CurrentHP, c.ExpectedHP) << c.Cached;
    EXPECT_FLOAT_EQ(BarOf(hero).GetMaxValue(), Hero::PlayerTemplate::PlaceholderHP);
    EXPECT_EQ(BarOf(hero).GetGameObject()->IsActiveSelf(), c.BarShown) << c.Cached;
    EXPECT_TRUE(world.GetPool<Hero::UpdatePlayerSkinSignal>().Has(hero));
    EXPECT_TRUE(world.GetPool<Hero::EnemyAttackableTag>().Has(hero));
    EXPECT_NE(world.GetPool<Modules::Physics::NavMeshAgentRef>().Get(hero).Ref.Get(), nullptr);
    // Spawn puts the skin signal on the hero's own entity, so deleting the entity takes the signal
    // along and the next case starts without it.
    world.DelEntity(hero);
  }
}

// One hero goes through all the cases, so each look must also switch the one before it off.
// StormTrooper at level 1 shows the normal look, at level 2 the premium one; Ninja at level 3
// shows that the premium look stays above the NewSkin level.
TEST_F(HeroEntity, ShowsExactlyTheLookOfTheHeroInUseAndItsPremiumLookFromTheNewSkinLevel) {
  Build<Hero::UpdatePlayerSkin>();
  const Entity hero = SpawnHero();
  auto& controller = HeroController();
  struct Case {
    PlayerSkinType Skin;
    int Level;  // the tests' tracks reach NewSkin at level 2
    std::string Look;
  };
  const std::vector<Case> cases = {
      {PlayerSkinType::Archer, 1, "Archer"},
      {PlayerSkinType::StormTrooper, 1, "StormTrooper"},
      {PlayerSkinType::StormTrooper, 2, "StormTrooperPremium"},
      {PlayerSkinType::Ninja, 0, "Ninja"},
      {PlayerSkinType::Ninja, 3, "NinjaPremium"},
      {PlayerSkinType::Magician, 2, "MagicianPremium"},
      {PlayerSkinType::Military, 1, "Military"},
      {PlayerSkinType::Archer, 2, "ArcherPremium"},
      // A stored value outside the five heroes shows Archer, at Archer's level.
      {static_cast<PlayerSkinType>(7), 1, "Archer"},
  };
  for (const Case& c : cases) {
    upgrades.CurrentSkin = c.Skin;
    // Writes through the returned reference. For the stored value 7 this reaches Archer's level,
    // which is why that case can set level 1 and see the normal Archer.
    upgrades.GetHeroesLevel(c.Skin) = c.Level;
    // The purchase and the refresh meet in one run: the look has switched when it ends.
    Mark<Hero::UpdatePlayerSkinSignal>();
    Run();
    EXPECT_EQ(ShownLooks(hero), std::vector<std::string>{c.Look}) << c.Look;
    Engine::GameObject* look = Child(hero, c.Look);
    EXPECT_EQ(AnimationsOf(hero).PlayerAnimator(), look->GetComponent<Engine::Anim::Animator>()) << c.Look;
    // Compared by address: each look has a ShootPoint of its own, so shots must leave from the one
    // under the look now shown.
    EXPECT_EQ(PlayerOf(hero).ShootPoint(), &ChildOf(look->GetTransform(), "ShootPoint")->GetTransform()) << c.Look;
    // Premium looks must all run on the one loaded hero controller. For a normal look only the
    // enabled animator is checked.
    if (c.Look.ends_with("Premium")) {
      EXPECT_EQ(AnimationsOf(hero).PlayerAnimator()->GetController(), &controller) << c.Look;
    } else {
      EXPECT_TRUE(AnimationsOf(hero).PlayerAnimator()->IsEnabled()) << c.Look;
    }
    // Puts the level back, so a later case can't turn premium because of a level bought in an
    // earlier one.
    upgrades.GetHeroesLevel(c.Skin) = 0;
  }
  // A normal look that is switched off has its animator off too.
  EXPECT_FALSE(Child(hero, "Military")->GetComponent<Engine::Anim::Animator>()->IsEnabled());
}

// The index is inclusive and the sum is built anew on each refresh. Index 0 gives 20 health; index
// 1 gives 20 + 30 = 50, not 70 on top of the last case; index 9 lies past the two talents and
// still gives 50.
TEST_F(HeroEntity, TheBattleBonusComesFromTheBoughtTalentsOnly) {
  Build<Hero::UpdatePlayerSkin>();
  SpawnHero();
  struct Case {
    int LastBoughtTalent;
    float Heath, RunSpeed, Damage;
  };
  for (const Case& c : std::vector<Case>{{-1, 0, 0, 0}, {0, 20, 1, 0}, {1, 50, 1, 2}, {9, 50, 1, 2}}) {
    Data::PlayerDataSerializer::SavePlayerLastBoughtTalentIndex(c.LastBoughtTalent);
    upgrades.ArcherLevel = 3;  // hero levels change no battle value
    Mark<Hero::UpdatePlayerSkinSignal>();
    Run();
    // With no talent bought (-1) there must still be an object, holding zeros.
    ASSERT_NE(upgrades.StatsChanged, nullptr);
    EXPECT_FLOAT_EQ(upgrades.StatsChanged->HeathChange, c.Heath) << c.LastBoughtTalent;
    EXPECT_FLOAT_EQ(upgrades.StatsChanged->RunSpeedChange, c.RunSpeed) << c.LastBoughtTalent;
    EXPECT_FLOAT_EQ(upgrades.StatsChanged->DamageChange, c.Damage) << c.LastBoughtTalent;
  }
}

// Speeds are 10 plus the hero's number, so the result tells whose entry was read. With entry 3
// erased, 3 reads Archer's 10 while 4 still reads its own 14; 5, -1 and 99 were never in the map.
TEST(HeroConfigs, AHeroOutsideTheFiveOrMissingFromTheContentReadsArcher) {
  Data::PlayerConfigs configs;
  for (int skin = 0; skin < 5; ++skin) configs[static_cast<PlayerSkinType>(skin)].Speed = 10.0f + skin;
  configs.erase(PlayerSkinType::Magician);
  struct Case {
    int Skin;
    float Speed;
  };
  for (const Case& c : std::vector<Case>{{0, 10}, {1, 11}, {2, 12}, {4, 14}, {3, 10}, {5, 10}, {-1, 10}, {99, 10}}) {
    EXPECT_FLOAT_EQ(configs.Get(static_cast<PlayerSkinType>(c.Skin)).Speed, c.Speed) << c.Skin;
  }
}

// The calls go straight to PlayerAnimations, with no group built. The half second advanced is the
// probe: a restart on the second SetStunned(true) would set the time back to 0.
TEST_F(HeroEntity, StunParticlesChangeOnlyWithTheStunAndANewLookEndsTheStun) {
  const Entity hero = SpawnHero();
  Hero::PlayerAnimations& animations = AnimationsOf(hero);
  // The particles hang on the hero's root and not on a look, so hiding the old look would not stop
  // them; UpdateSkin has to.
  Engine::Fx::ParticleSystem& stun = *Child(hero, "Stunned")->GetComponent<Engine::Fx::ParticleSystem>();

  animations.SetStunned(true);
  ASSERT_TRUE(stun.IsPlaying());
  stun.Advance(0.5f);
  animations.SetStunned(true);  // held already: not restarted
  EXPECT_FLOAT_EQ(stun.GetTime(), 0.5f);
  animations.UpdateSkin();
  EXPECT_FALSE(animations.IsStunned());
  EXPECT_FALSE(stun.IsPlaying());
}

TEST_F(HeroEntity, PushingALadderOffPlaysTheKickOfTheLookShown) {
  Build<Hero::PlayerInteractedEffector>();
  const Entity hero = SpawnHero();
  Mark<Enemies::PlayerInteractedSignal>();
  Run();
  Engine::Anim::Animator& animator = *AnimationsOf(hero).PlayerAnimator();
  // Run() runs only the entity systems and no engine frame, so the animator is stepped by hand
  // before its state is read.
  animator.Advance(0.01f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Kick"));
}

TEST_F(HeroEntity, TheTouchOfAnEnemyTaggedObjectAsksForTheDeathOfItsEntity) {
  Engine::GameObject& guard = Engine::SceneManager::GetActiveScene().CreateRoot("Guard");
  auto& trigger = guard.AddComponent<Hero::DieOnEnemyTrigger>();
  const Entity hero = Link(guard);
  // Gives the trigger its entity and world, which it needs before the first contact to place the
  // signal.
  trigger.EntityInit(hero, world, true);

  // Enemy comes last on purpose: no group is built to remove the DestroySignal, so once raised it
  // would still be there for the tags after it.
  for (const char* tag : {"Untagged", "Player", "Enemy"}) {
    Engine::GameObject& other = Engine::SceneManager::GetActiveScene().CreateRoot(tag);
    other.SetActive(false);  // the contact is delivered by hand; no physics body is needed
    other.SetTag(tag);
    trigger.OnTriggerEnter(other.AddComponent<Engine::SphereCollider>());
    EXPECT_EQ(world.GetPool<Flow::DestroySignal>().Has(hero), std::string(tag) == "Enemy") << tag;
  }
}

}  // namespace
}  // namespace HeroLifeTests
