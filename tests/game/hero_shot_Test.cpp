// The hero's shot in its two halves: the start (cooldown and animation) at position 40, the arrow
// on the animation's attack event at position 39 of a later run; the reload formula with talents
// and the DecreaseReload upgrade; the cooldown that counts only in unpaused gameplay; the stun.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/StatsChange.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/AnimationAttackEvent.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerReloadProcessing.h"
#include "game/hero/PlayerShotProcessing.h"
#include "game/hero/PlayerTryToShoot.h"
#include "game/hero/StunTimerCounter.h"

namespace {

namespace Data = Modules::QX::Data;
namespace Hero = Modules::QX::Hero;
using Engine::Ecs::Entity;
using Hero::AnimationAttackEventSignal;
using Hero::Player;
using Hero::Reload;
using Hero::ShotSignal;
using Hero::Stunned;

TEST(HeroReload, TalentsReplaceTheBaseAndDecreaseReloadMultipliesWhicheverApplies) {
  struct Case {
    std::string Name;
    bool TalentsBought;
    float TalentAttackSpeed;
    int DecreaseReloadLevel;
    std::vector<float> Multipliers;
    float Expected;
  };
  const std::vector<Case> cases = {
      {"no talents yet: the base", false, 0.0f, 0, {0.5f}, 1.0f},
      {"a zero talent value keeps the base", true, 0.0f, 0, {0.5f}, 1.0f},
      {"a talent value replaces the base, not adds", true, 0.4f, 0, {0.5f}, 0.4f},
      {"the upgrade multiplies the talent value", true, 0.4f, 1, {0.5f, 0.25f}, 0.2f},
      {"the upgrade multiplies the base", true, 0.0f, 2, {0.5f, 0.25f}, 0.25f},
      {"a level past the table reads its last entry", false, 0.0f, 3, {0.5f, 0.25f}, 0.25f},
  };
  Data::GameConfig config;
  config.PlayerConfigs[Data::PlayerSkinType::Archer].ReloadTime = 1.0f;
  for (const Case& c : cases) {
    Data::PlayerUpgrades upgrades;
    // Without bought talents no StatsChange is put in, which is a different path from one that
    // holds a zero. Both must end at the base.
    if (c.TalentsBought) {
      upgrades.StatsChanged = std::make_shared<Modules::QX::PlayerHeroes::StatsChange>();
      upgrades.StatsChanged->AttackSpeedChange = c.TalentAttackSpeed;
    }
    upgrades.BonusLevels[Data::PlayerUpgradeType::DecreaseReload] = c.DecreaseReloadLevel;
    Data::PlayerBonusesConfig bonuses;
    bonuses.ReloadTimeMultiplier = c.Multipliers;
    EXPECT_FLOAT_EQ(Hero::PlayerTryToShoot::ReloadTime(upgrades, config, &bonuses), c.Expected) << c.Name;
  }
}

TEST(HeroReload, ReadsTheHeroInUse) {
  Data::GameConfig config;
  config.PlayerConfigs[Data::PlayerSkinType::Archer].ReloadTime = 1.0f;
  // The two heroes get different times, so 0.6 can come just from the skin in use. No upgrade
  // level is set, and the null bonuses must then be accepted.
  config.PlayerConfigs[Data::PlayerSkinType::Ninja].ReloadTime = 0.6f;
  Data::PlayerUpgrades upgrades;
  upgrades.CurrentSkin = Data::PlayerSkinType::Ninja;
  EXPECT_FLOAT_EQ(Hero::PlayerTryToShoot::ReloadTime(upgrades, config, nullptr), 0.6f);
}

// The four shooting systems in their list order (39, 40, 41, 43), a hero aiming at an enemy and
// the end-of-frame removal of the two signals they trade in.
struct ShotScene {
  // Adding order is running order, and the tests depend on it: the attack event is handled before
  // a new shot can start, and the cooldown is counted after that. The signal removal sits in its
  // own group, so a test can look at the signals after a run and clear them when it chooses.
  ShotScene() {
    config.PlayerConfigs[Data::PlayerSkinType::Archer].ReloadTime = 1.0f;
    time.DeltaTime = 0.02f;
    group.Add<Hero::PlayerShotProcessing>();
    group.Add<Hero::PlayerTryToShoot>();
    group.Add<Hero::PlayerReloadProcessing>();
    group.Add<Hero::StunTimerCounter>();
    group.Inject(&config).Inject(&bonuses).Inject(&upgrades).Inject(&time);
    group.Init();
    endFrame.DelHere<ShotSignal>().DelHere<AnimationAttackEventSignal>();
    endFrame.Init();

    enemyObject->GetTransform().SetPosition({0, 0, 10});
    shootPoint->GetTransform().SetPosition({0, 4, 0.5f});
    world.GetPool<Modules::QX::Enemies::Enemy>().Add(enemy);
    world.GetPool<Modules::States::GameState>().Add(enemy);  // keeps it alive if it stops being an enemy
    Player& player = world.GetPool<Player>().Add(hero);
    // The delegate captures this scene by pointer, so the scene must not be copied or moved once
    // it is built.
    player.ShootPointDelegate = [this] { return &shootPoint->GetTransform(); };
    // The target is held twice: as a packed entity, which shows whether it is still alive, and as
    // a transform. The transform belongs to enemyObject and outlives a deleted enemy entity, so it
    // cannot tell that the target is gone.
    player.LookAtEntity = world.PackEntityWithWorld(enemy);
    player.LookAtTransform = &enemyObject->GetTransform();
  }

  void StartGamePlay() { world.GetPool<Modules::States::GamePlayState>().Add(world.NewEntity()); }
  void Pause() { world.GetPool<Modules::QX::Flow::PlayerPausedTag>().Add(pause); }
  void Resume() { world.GetPool<Modules::QX::Flow::PlayerPausedTag>().Del(pause); }
  // GetOrAdd lets the event be raised on a hero that still carries one; it remains a single signal
  // until the end of the frame.
  void AttackEvent() { world.GetPool<AnimationAttackEventSignal>().GetOrAdd(hero); }
  bool CoolingDown() { return world.GetPool<Reload>().Has(hero); }
  // Counts the signals present now, not the arrows ever fired. Unless endFrame runs in between,
  // the shots of earlier runs are counted again.
  int Shots() { return world.Filter<ShotSignal>().End().GetEntitiesCount(); }

  // The declaration order of these members matters. The injected data comes before the groups that
  // point to it, and the world before the groups and entities whose initialisers use it.
  // Destruction goes the other way, so the groups go before the world and the data.
  Data::GameConfig config;
  Data::PlayerBonusesConfig bonuses;
  Data::PlayerUpgrades upgrades;
  Modules::Ecs::TimeService time;
  std::unique_ptr<Engine::GameObject> enemyObject = Engine::CreateDetached("Enemy");
  std::unique_ptr<Engine::GameObject> shootPoint = Engine::CreateDetached("ShootPoint");
  Engine::Ecs::World world;
  Engine::Ecs::Systems group{world, "Hero"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};
  Entity enemy = world.NewEntity();
  Entity hero = world.NewEntity();
  Entity pause = world.NewEntity();
};

TEST(HeroShot, TheArrowLeavesOnlyOnTheAttackEventOfALaterRun) {
  ShotScene scene;
  scene.StartGamePlay();
  scene.group.Run();
  EXPECT_EQ(scene.Shots(), 0) << "starting the shot makes no arrow";
  ASSERT_TRUE(scene.CoolingDown());
  EXPECT_FLOAT_EQ(scene.world.GetPool<Reload>().Get(scene.hero).RemainingTime, 1.0f - scene.time.DeltaTime)
      << "a cooldown started at 40 is counted once at 41 of the same frame";
  scene.endFrame.Run();

  scene.AttackEvent();  // the animator raises it between runs
  // The hero is still cooling down from the first run, with about 0.98 s left, so this arrow comes
  // from the event and not from a newly started shot.
  scene.group.Run();
  ASSERT_EQ(scene.Shots(), 1);
  const ShotSignal& shot = scene.world.GetPool<ShotSignal>().Get(scene.world.Filter<ShotSignal>().End().At(0));
  EXPECT_EQ(shot.ShootPoint, glm::vec3(0, 4, 0.5f));
  EXPECT_EQ(shot.TargetPosition, glm::vec3(0, 0, 10));
  EXPECT_EQ(shot.Target.Get(), &scene.enemyObject->GetTransform());
  EXPECT_TRUE(shot.TargetEntity.IsAlive());
  EXPECT_EQ(shot.TargetEntity.Id, scene.enemy);
  scene.endFrame.Run();

  // The event was cleared with the frame, so this run has nothing to fire on.
  scene.group.Run();
  EXPECT_EQ(scene.Shots(), 0) << "one event, one arrow";
}

TEST(HeroShot, AShotStartsOnlyInUnpausedGameplayForAFreeHeroWithALiveEnemyTarget) {
  // The defaults describe the one situation in which a shot starts, and each case changes a single
  // condition. A failure therefore points at that condition.
  struct Case {
    std::string Name;
    bool GamePlay = true;
    bool Paused = false;
    bool Stunned = false;
    bool Reviving = false;
    bool TargetDestroyed = false;
    bool TargetNoLongerEnemy = false;
    bool Starts = true;
  };
  const std::vector<Case> cases = {
      {.Name = "free hero in gameplay"},
      {.Name = "outside gameplay", .GamePlay = false, .Starts = false},
      {.Name = "paused", .Paused = true, .Starts = false},
      {.Name = "stunned", .Stunned = true, .Starts = false},
      {.Name = "being revived", .Reviving = true, .Starts = false},
      {.Name = "target destroyed", .TargetDestroyed = true, .Starts = false},
      {.Name = "target alive but no longer an enemy", .TargetNoLongerEnemy = true, .Starts = false},
  };
  for (const Case& c : cases) {
    ShotScene scene;
    if (c.GamePlay) scene.StartGamePlay();
    if (c.Paused) scene.Pause();
    // Five seconds is far longer than the one step of 0.02 s, so the stun cannot run out within
    // the test.
    if (c.Stunned) scene.world.GetPool<Stunned>().Add(scene.hero).RemainingTime = 5.0f;
    if (c.Reviving) scene.world.GetPool<Hero::ReviveInProgressTag>().Add(scene.hero);
    if (c.TargetDestroyed) scene.world.DelEntity(scene.enemy);
    if (c.TargetNoLongerEnemy) scene.world.GetPool<Modules::QX::Enemies::Enemy>().Del(scene.enemy);
    scene.group.Run();
    // A started shot shows itself by its cooldown. One second cannot run out in a single step, so
    // after one run the Reload component is there exactly when a shot began.
    EXPECT_EQ(scene.CoolingDown(), c.Starts) << c.Name;
    EXPECT_EQ(scene.Shots(), 0) << c.Name;
  }
}

TEST(HeroShot, TheAttackEventShootsInGameplayAtALiveTargetWhateverHoldsTheNextShot) {
  struct Case {
    std::string Name;
    bool GamePlay = true;
    bool Stunned = false;
    bool Reviving = false;
    bool TargetDied = false;
    bool Shoots = true;
  };
  const std::vector<Case> cases = {
      {.Name = "in gameplay"},
      {.Name = "outside gameplay", .GamePlay = false, .Shoots = false},
      {.Name = "stunned after the shot started", .Stunned = true},
      {.Name = "revive began after the shot started", .Reviving = true},
      {.Name = "target died after the shot started", .TargetDied = true, .Shoots = false},
  };
  for (const Case& c : cases) {
    ShotScene scene;
    scene.StartGamePlay();
    // Every case first starts a shot under good conditions, and the condition under test is
    // changed afterwards. This separates what can stop a new shot from what can stop an arrow
    // already on its way.
    scene.group.Run();
    scene.endFrame.Run();
    ASSERT_TRUE(scene.CoolingDown()) << c.Name;

    // Gameplay ends by deleting the entity that holds its state. The cooldown then stays at 0.98
    // s, while in the other cases this second run brings it to 0.96 s.
    if (!c.GamePlay) scene.world.DelEntity(scene.world.Filter<Modules::States::GamePlayState>().End().At(0));
    if (c.Stunned) scene.world.GetPool<Stunned>().Add(scene.hero).RemainingTime = 5.0f;
    if (c.Reviving) scene.world.GetPool<Hero::ReviveInProgressTag>().Add(scene.hero);
    if (c.TargetDied) scene.world.DelEntity(scene.enemy);
    scene.AttackEvent();
    scene.group.Run();
    EXPECT_EQ(scene.Shots(), c.Shoots ? 1 : 0) << c.Name;
    EXPECT_TRUE(scene.CoolingDown()) << c.Name << ": the cooldown runs on, shot or not";
  }
}

TEST(HeroShot, TheCooldownCountsOnlyInUnpausedGameplayAndThenFreesTheNextShot) {
  ShotScene scene;
  scene.world.GetPool<Player>().Get(scene.hero).LookAtEntity = {};  // no target: nothing restarts it
  scene.world.GetPool<Reload>().Add(scene.hero).RemainingTime = 0.05f;
  // Reads the component afresh on each call, and so may be used just while the hero is still
  // cooling down.
  const auto remaining = [&] { return scene.world.GetPool<Reload>().Get(scene.hero).RemainingTime; };

  scene.group.Run();
  EXPECT_FLOAT_EQ(remaining(), 0.05f) << "outside gameplay";
  scene.StartGamePlay();
  scene.Pause();
  scene.group.Run();
  EXPECT_FLOAT_EQ(remaining(), 0.05f) << "paused";
  scene.Resume();
  // Two counted steps take 0.05 to 0.01. The third brings it to -0.01, and the component is
  // removed.
  scene.group.Run();
  scene.group.Run();
  EXPECT_NEAR(remaining(), 0.01f, 1e-6f);
  scene.group.Run();
  EXPECT_FALSE(scene.CoolingDown()) << "gone once at or below zero";

  // Shots start before the cooldown is counted within a run. The run that removed the cooldown had
  // already passed the start, so the next shot has to wait for this one.
  scene.world.GetPool<Player>().Get(scene.hero).LookAtEntity = scene.world.PackEntityWithWorld(scene.enemy);
  scene.group.Run();
  EXPECT_TRUE(scene.CoolingDown()) << "the next shot starts the frame after";
}

TEST(HeroShot, TheStunRunsOutWhateverTheStateAndPause) {
  ShotScene scene;
  // Gameplay is never started and the pause is on, yet the stun goes from 0.03 to 0.01 and is
  // removed at -0.01. The shot cooldown would stand still under either condition.
  scene.Pause();
  scene.world.GetPool<Stunned>().Add(scene.hero).RemainingTime = 0.03f;
  scene.group.Run();
  ASSERT_TRUE(scene.world.GetPool<Stunned>().Has(scene.hero));
  EXPECT_NEAR(scene.world.GetPool<Stunned>().Get(scene.hero).RemainingTime, 0.01f, 1e-6f);
  scene.group.Run();
  EXPECT_FALSE(scene.world.GetPool<Stunned>().Has(scene.hero)) << "removed once no longer above zero";
}

TEST(HeroShot, TheAttackEventOfTheClipSignalsTheUnitsEntity) {
  Engine::Ecs::World world;
  const Entity unit = world.NewEntity();
  world.GetPool<Player>().Add(unit);
  auto object = Engine::CreateDetached("Look");
  auto& event = object->AddComponent<Hero::AnimationAttackEvent>();

  event.OnAnimationEvent(Hero::AnimationAttackEvent::AttackEventName);
  EXPECT_FALSE(world.GetPool<AnimationAttackEventSignal>().Has(unit)) << "not spawned yet: nobody to signal";

  // This ties the component to the unit and the world, after which its events can be signalled.
  // The wrong event name is tried before the right one, because the signal stays on the unit once
  // it is set.
  event.EntityInit(unit, world, true);
  event.OnAnimationEvent("Footstep");
  EXPECT_FALSE(world.GetPool<AnimationAttackEventSignal>().Has(unit));
  event.OnAnimationEvent(Hero::AnimationAttackEvent::AttackEventName);
  EXPECT_TRUE(world.GetPool<AnimationAttackEventSignal>().Has(unit));
}

}  // namespace
