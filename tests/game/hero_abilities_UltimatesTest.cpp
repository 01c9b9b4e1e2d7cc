// The ultimates on the shipped content: the play screen's button is offered only with the
// SuperAttack rank talent, and each hero's ultimate deals its damage in its own pattern (every
// enemy, a line down the field, a burst where the nearest enemy stood), and the fireball's burn
// runs out and stands still while play is paused.
#include <string>

#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/UltimateButtonUI.h"
#include "tests/game/hero_abilities_Fixture.h"

namespace AbilityScenarios {
namespace {

using Data::PlayerUpgradesExtension::GetUpgrade;
using Heroes::Components::DamageOverTime;
using RoundTests::TapLayer;

constexpr int PlayScreen = 1;  // MainLayer's GamePlay
const std::string UltimateButton = "Ultimate";

// Adds to the scenario what an ultimate needs from the play screen: the stored talent that offers
// the button, a press of it, and a new showing after a press has hidden it.
class Ultimates : public AbilityScenario {
 protected:
  // Index 0 is SuperAttack and -1 stands for no talent bought. Only a showing of the play screen
  // reads it, so call this before StartWithWalkers or follow it with ShowPlayScreenAgain.
  void WithSuperAttack(bool bought) { Engine::Prefs::PlayerPrefs::SetInt(RankTalentKey, bought ? 0 : -1); }
  // The button pressed; the ultimate's systems see the call in the next frame.
  void Fire() {
    // A failed ASSERT here leaves Fire alone, not the test that called it: the failure is
    // recorded, and the test goes on with no ultimate fired.
    ASSERT_TRUE(ButtonShown(TapLayer, PlayScreen, UltimateButton));
    ASSERT_TRUE(Press(TapLayer, PlayScreen, UltimateButton));
    Step();
  }
  // The play screen's show event reaches the button again (a revive shows the screen anew).
  void ShowPlayScreenAgain() {
    ASSERT_NE(Button(), nullptr);
    Button()->OnShow();
    Step();
  }
  // Null when the play screen is not up, when it has no child of that name, or when the child
  // lacks the component; callers check before they use it.
  Heroes::UI::UltimateButtonUI* Button() {
    auto* screen = Screen(TapLayer, PlayScreen);
    if (screen == nullptr) return nullptr;
    Engine::Transform* found = screen->GetGameObject()->GetTransform().Find(UltimateButton);
    return found != nullptr ? found->GetGameObject().GetComponent<Heroes::UI::UltimateButtonUI>() : nullptr;
  }
  glm::vec3 HeroShootLine() {
    const Hero::Player& player = World().GetPool<Hero::Player>().Get(TheHero());
    return player.ShootPoint()->GetPosition();
  }
};

TEST_F(Ultimates, TheButtonIsOfferedOnlyWithSuperAttackOncePerShowingOfThePlayScreen) {
  WithSuperAttack(false);
  StartWithWalkers(1);
  EXPECT_FALSE(ButtonShown(TapLayer, PlayScreen, UltimateButton));
  ShowPlayScreenAgain();
  EXPECT_FALSE(ButtonShown(TapLayer, PlayScreen, UltimateButton)) << "never without the talent";

  WithSuperAttack(true);
  EXPECT_FALSE(ButtonShown(TapLayer, PlayScreen, UltimateButton)) << "the talent counts from the next showing";
  ShowPlayScreenAgain();
  Fire();
  EXPECT_FALSE(ButtonShown(TapLayer, PlayScreen, UltimateButton)) << "a press hides it";
  Step(30);
  EXPECT_FALSE(ButtonShown(TapLayer, PlayScreen, UltimateButton)) << "until the screen is shown again";
  ShowPlayScreenAgain();
  EXPECT_TRUE(ButtonShown(TapLayer, PlayScreen, UltimateButton));
}

TEST_F(Ultimates, AStoredHeroWithoutAnIconGetsTheButtonWithItsPictureHidden) {
  WithSuperAttack(true);
  StartWithWalkers(1);
  Heroes::UI::UltimateButtonUI* button = Button();
  ASSERT_NE(button, nullptr);
  button->Show(static_cast<PlayerSkinType>(9));  // what a damaged store could name
  EXPECT_TRUE(ButtonShown(TapLayer, PlayScreen, UltimateButton));
  Engine::Transform* icon = button->GetGameObject()->GetTransform().Find("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->GetGameObject().IsActiveSelf());
  button->Show(PlayerSkinType::Ninja);
  EXPECT_TRUE(icon->GetGameObject().IsActiveSelf()) << "a hero with an icon shows it again";
}

TEST_F(Ultimates, TheArchersBarrageShootsOneArrowOfItsDamageAtEveryEnemyWhereverItStands) {
  WithSuperAttack(true);
  StartWithWalkers(3);
  Become(PlayerSkinType::Archer, 3);  // ultimate level 1
  const float damage = GetUpgrade(Heroes().BarrageConfigs, 1).Damage;
  const glm::vec3 spots[] = {{-8.0f, 0.0f, -30.0f}, {0.0f, 0.0f, -12.0f}, {8.0f, 0.0f, -36.0f}};
  for (int i = 0; i < 3; ++i) MoveTo(Living()[static_cast<std::size_t>(i)], spots[i]);
  Fire();
  // Fire has already run one frame, so the arrows exist but are still on their way. The filter
  // passes over bullets without a CustomDamage, and the exact comparison counts an arrow only if
  // it carries the record's number unchanged.
  auto& damages = World().GetPool<Hero::CustomDamage>();
  int arrows = 0;
  for (const Entity bullet : World().Filter<Hero::Bullet, Hero::CustomDamage>().End()) {
    if (damages.Get(bullet).Value == damage) ++arrows;
  }
  EXPECT_EQ(arrows, 3);
  // Taken once, so that walkers[i] and spots[i] stay paired for the whole run.
  const std::vector<Entity> walkers = Living();
  EXPECT_TRUE(RunUntil(
      [&] {
        // The condition also does work: each time it is asked it puts the walkers back on their
        // spots, so they can't walk up the field while the arrows fly. It holds once every walker
        // has lost at least the damage; with a damage of 40, that is at 960 HP or less.
        for (int i = 0; i < 3; ++i) MoveTo(walkers[static_cast<std::size_t>(i)], spots[i]);
        for (const Entity e : walkers)
          if (HP(e) > Tough - damage) return false;
        return true;
      },
      Frames(5.0f)))
      << "every enemy takes a barrage arrow";
}

TEST_F(Ultimates, TheStormTroopersLaserHitsTheLineDownTheFieldAtOnceAndSparesTheRest) {
  WithSuperAttack(true);
  StartWithWalkers(2);
  Become(PlayerSkinType::StormTrooper, 0);  // no Active entry reached: the first record still fires
  const float damage = GetUpgrade(Heroes().LaserConfig, 1).Damage;
  // The ray is expected along the x of the shoot point, so one walker is put exactly on that line
  // and the other 8 units beside it at the same depth.
  const float x = HeroShootLine().x;
  const Entity inLine = Living()[0];
  const Entity aside = Living()[1];
  MoveTo(inLine, {x, 0.0f, -30.0f});
  MoveTo(aside, {x + 8.0f, 0.0f, -30.0f});
  // A frame between the move and the shot lets the physics take in the new places before the ray
  // is cast.
  Step();
  Fire();
  Step();  // the hit lands in the next run
  const float taken = Tough - HP(inLine);
  // Needed beside the ratio check, which a ray that missed would pass: 0 / damage is 0, itself a
  // whole number.
  EXPECT_GE(taken, damage);
  // Adding 0.5 and cutting off the fraction rounds to the nearest whole number. A ratio of 2.0004
  // is compared with 2 and passes; 1.5 is compared with 2 and fails.
  EXPECT_NEAR(taken / damage, static_cast<float>(static_cast<int>(taken / damage + 0.5f)), 1e-3f)
      << "once per collider under the ray";
  EXPECT_FLOAT_EQ(HP(aside), Tough);
  EXPECT_TRUE(Active("Field/HeroObjects/LaserRay")) << "the ray shows";
  Step(Frames(Heroes().LaserRayShowTime + 0.2f));
  EXPECT_FALSE(Active("Field/HeroObjects/LaserRay")) << "and fades away";
}

TEST_F(Ultimates, TheBazookaBurstsWhereTheNearestEnemyStoodAndHurtsOnlyWithinItsRange) {
  WithSuperAttack(true);
  StartWithWalkers(3);
  Become(PlayerSkinType::Military, 3);
  const Heroes::BazookaConfig record = GetUpgrade(Heroes().BazookaConfigs, 1);
  const std::vector<Entity> walkers = Living();
  const glm::vec3 aim{0.0f, 0.0f, -14.0f};
  MoveTo(walkers[0], aim);
  // Off to the side by half the range and 1 unit deeper, so walkers[0] stays the nearest while
  // this one is inside the burst. With a range of 4 it stands about 2.24 from the aim point.
  MoveTo(walkers[1], aim + glm::vec3(record.Range * 0.5f, 0.0f, -1.0f));
  MoveTo(walkers[2], {12.0f, 0.0f, -38.0f});
  Step();
  Fire();
  // Without a shell in flight here, the wait for the count to reach 0 would end at once and prove
  // nothing.
  ASSERT_EQ(Count<Heroes::Components::UltimateBullet>(), 1);
  // The nearest one walks off: the shell still lands where it stood.
  MoveTo(walkers[0], {-12.0f, 0.0f, -38.0f});
  ASSERT_TRUE(RunUntil([&] { return Count<Heroes::Components::UltimateBullet>() == 0; }, Frames(6.0f)));
  // The shell's removal ends the wait; one more frame lets its damage reach the HP.
  Step();
  EXPECT_FLOAT_EQ(HP(walkers[0]), Tough) << "it was no longer there";
  EXPECT_GE(Tough - HP(walkers[1]), record.Damage);
  EXPECT_FLOAT_EQ(HP(walkers[2]), Tough);
}

TEST_F(Ultimates, TheSmokeSlowsAndTheFireballBurnsForItsDurationThenStops) {
  WithSuperAttack(true);
  StartWithWalkers(1);
  const Entity walker = Living().front();
  const glm::vec3 spot{0.0f, 0.0f, -14.0f};
  MoveTo(walker, spot);
  Step();

  Become(PlayerSkinType::Ninja, 3);
  const Heroes::SmokeConfig smoke = GetUpgrade(Heroes().SmokeConfig, 1);
  Fire();
  ASSERT_TRUE(RunUntil([&] { return Has<Enemies::SpeedChanger>(walker); }, Frames(6.0f)));
  EXPECT_FLOAT_EQ(World().GetPool<Enemies::SpeedChanger>().Get(walker).SpeedMultiplier, smoke.SlowSpeedMultiplier);
  EXPECT_FLOAT_EQ(HP(walker), Tough) << "smoke does no damage";

  Become(PlayerSkinType::Magician, 3);
  const Heroes::FireballConfig fire = GetUpgrade(Heroes().FireballConfig, 1);
  // The smoke's press hid the button, and Fire asserts that it is shown.
  ShowPlayScreenAgain();
  Fire();
  ASSERT_TRUE(RunUntil([&] { return Has<DamageOverTime>(walker); }, Frames(6.0f)));
  // Read only once the burn is on the walker, so the difference below covers the burn and not what
  // was lost before it.
  const float lit = HP(walker);
  ASSERT_TRUE(RunUntil([&] { return !Has<DamageOverTime>(walker); }, Frames(fire.Duration + 1.0f)));
  Step();
  // The burn takes DamagePerTick per second, not per frame, and may be off by two frames' worth.
  // At 20 for 3 seconds the loss should be 60, and with frames of 0.02 seconds it may differ by
  // 0.8.
  EXPECT_NEAR(lit - HP(walker), fire.DamagePerTick * fire.Duration, fire.DamagePerTick * 2.0f * EnemyScenarios::FrameSeconds);
  const float out = HP(walker);
  Step(30);
  EXPECT_FLOAT_EQ(HP(walker), out) << "a burn that ran out burns no more";
}

TEST_F(Ultimates, ABurnAddsNothingAndCountsNothingWhilePlayIsPaused) {
  WithSuperAttack(true);
  StartWithWalkers(1);
  const Entity walker = Living().front();
  // Put on the walker directly, so no fireball's own hit mixes into the sum: 5 times 2 gives the
  // 10 HP checked at the end.
  World().GetPool<DamageOverTime>().Add(walker) = DamageOverTime{5.0f, 2.0f};
  Step(10);
  // The burn must have taken something before the pause, or HP that stays the same could come from
  // a burn that never worked.
  ASSERT_LT(HP(walker), Tough);
  Post<Modules::QX::Flow::SetPauseSignal>().SetPause = true;
  // The pause is posted as a signal, so it gets two frames to take hold before the values to
  // compare are read.
  Step(2);
  const float hp = HP(walker);
  const float left = World().GetPool<DamageOverTime>().Get(walker).RemainingTime;
  Step(60);
  EXPECT_FLOAT_EQ(HP(walker), hp) << "no hit, not even the hero's full damage";
  EXPECT_FLOAT_EQ(World().GetPool<DamageOverTime>().Get(walker).RemainingTime, left);
  Post<Modules::QX::Flow::SetPauseSignal>().SetPause = false;
  ASSERT_TRUE(RunUntil([&] { return !Has<DamageOverTime>(walker); }, Frames(3.0f)));
  Step();
  // Measured from the full HP, so the loss before the pause and the loss after it must add up to
  // the whole 10.
  EXPECT_NEAR(Tough - HP(walker), 10.0f, 0.2f) << "the whole burn, paused or not";
}

}  // namespace
}  // namespace AbilityScenarios
