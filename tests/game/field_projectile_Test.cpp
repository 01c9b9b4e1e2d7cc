// Enemy projectiles: a throw lands at its marked point after its flight time and hurts (and, for
// stunning kinds, stuns) the heroes within its radius along the ground; it aims at the request's
// point or the shooter's live target; broken requests are logged and dropped; the revived hero's
// boss factor applies to mini-bosses' projectiles only under its rule; icicles fall from above
// the target; barrels burst and snowballs break where they land; a barrel carrier that threw
// fights on as a simple melee enemy.
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "game/flow/Components.h"
#include "tests/game/field_projectile_Fixture.h"

namespace ProjectileTests {
namespace {

using Modules::ViewHub::OrvaneView;

// The tolerance absorbs float rounding from evaluating the flight curve. All three checks are
// non-fatal, so one wrong point reports each component that is off and the calling test carries
// on.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Adds lookups by component to the shared fixture, so a test can find what a throw spawned without
// the spawner handing anything back.
class Projectiles : public ProjectileField {
 protected:
  // Meant for moments when exactly one projectile is in the air. Any other count fails the test
  // but still returns: NullEntity when there is none, so the caller can assert on it before
  // touching a pool, or the first one found when there are several.
  Entity Flying() {
    const auto flying = All<Enemies::Projectile>();
    EXPECT_EQ(flying.size(), 1u);
    return flying.empty() ? Engine::Ecs::NullEntity : flying.front();
  }
  // A landing marker is recognised by having both a view and a timed-destroy tag; any other entity
  // carrying both would be counted too, which matters when a test expects exactly one or none.
  std::vector<Entity> Markers() { return All<Modules::States::DestroyTag, OrvaneView>(); }
};

// Pins the timetable of one throw. The first Frame spawns the projectile at its start,
// FlightFrames more bring it to the target, and one further frame lands it. Hurting therefore
// comes a frame after arrival, not with it.
TEST_F(Projectiles, FlyOnTheirCurveAndLandAtTheMarkedPointOnceTheFlyTimeHasPassed) {
  const Entity hero = MakeHero({0.0f, 4.0f, 0.0f});
  const Entity shooter = MakeShooter({0.0f, 1.0f, 20.0f}, hero);
  Throw(ProjectileType::CrossBow, {0.0f, 1.5f, 20.0f}, shooter);
  Frame();

  const Entity projectile = Flying();
  ASSERT_NE(projectile, Engine::Ecs::NullEntity);
  // The marker lies on the ground point, a little raised, and the projectile lands there too.
  ASSERT_EQ(Markers().size(), 1u);
  ExpectNear(PositionOf(Markers().front()), {0.0f, 4.5f, 0.0f});
  // The hero stands at y = 4.0 and the target is 4.5, so the ground point is raised by 0.5. The
  // marker and the projectile must use the same raised point.
  ExpectNear(world.GetPool<Enemies::Projectile>().Get(projectile).TargetPosition, {0.0f, 4.5f, 0.0f});
  ExpectNear(PositionOf(projectile), {0.0f, 1.5f, 20.0f});
  EXPECT_TRUE(world.GetPool<Modules::LevelSpawner::LevelEntityTag>().Has(projectile));
  EXPECT_TRUE(world.GetPool<Modules::QX::Flow::RemoveOnNextLevelTag>().Has(projectile));

  // FlightFrames has to be even, or two halves would fall one frame short of the full flight. At
  // half time z has gone from 20 to 10 and the height from 1.5 to 3.0, midway to 4.5.
  Frames(FlightFrames / 2);
  // Halfway over the ground; the height follows the (here straight) curve.
  ExpectNear(PositionOf(projectile), {0.0f, 3.0f, 10.0f});

  Frames(FlightFrames / 2);
  // Exactly FlyTime has passed: still in the air, at the landing point, nobody hurt yet.
  ExpectNear(PositionOf(projectile), {0.0f, 4.5f, 0.0f});
  EXPECT_EQ(Count<Enemies::LandedTag>(), 0);
  EXPECT_EQ(damage[hero], 0.0f);

  Frame();
  EXPECT_FLOAT_EQ(damage[hero], 10.0f);
  EXPECT_EQ(Count<Enemies::Projectile>(), 0) << "the landed projectile goes in the frame it lands";
  EXPECT_TRUE(Markers().empty()) << "the marker lives FlyTime + 0.1 s";
  Frames(FlightFrames);
  EXPECT_FLOAT_EQ(damage[hero], 10.0f) << "a projectile hurts once";
}

// The distance is measured in x and z only, and the radius itself still counts as a hit. The hero
// at y = 30 is therefore hit, while (1.5, 1.5) is missed, because the square root of 4.5 is about
// 2.12, just above 2.
TEST_F(Projectiles, HurtEveryHeroWithinTheRadiusAlongTheGroundWhateverItsHeight) {
  struct Case {
    const char* Where;
    glm::vec3 Position;
    bool Hit;
  };
  // Landing at (0, 4.5, 0) with radius 2.
  const Case cases[] = {
      {"on the point", {0.0f, 4.0f, 0.0f}, true},
      {"exactly at the radius", {2.0f, 4.0f, 0.0f}, true},
      {"high above the point", {0.0f, 30.0f, 0.0f}, true},
      {"just past the radius diagonally", {1.5f, 4.0f, 1.5f}, false},
      {"just past the radius behind", {0.0f, 4.0f, -2.01f}, false},
  };
  std::vector<Entity> heroes;
  for (const Case& c : cases) heroes.push_back(MakeHero(c.Position));
  // The throw names no shooter, so the explicit point is what the projectile aims at; without it
  // nothing would be spawned.
  Throw(ProjectileType::CrossBow, {0.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(0.0f, 4.0f, 0.0f));
  Frames(LandingFrames);

  for (std::size_t i = 0; i < heroes.size(); ++i) {
    EXPECT_FLOAT_EQ(damage[heroes[i]], cases[i].Hit ? 10.0f : 0.0f) << cases[i].Where;
  }
}

// Both projectiles are thrown in the same frame and land in the same frame, at x = 0 and x = 1,
// with the hero in reach of both. The bolt's 10 and the barrel's 15 must arrive as 25 in a single
// frame with damage, so neither overwrites the other.
TEST_F(Projectiles, LandingsOfOneFrameAddUpIntoOneHit) {
  const Entity hero = MakeHero({0.0f, 4.0f, 0.0f});
  Throw(ProjectileType::CrossBow, {-3.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(0.0f, 4.0f, 0.0f));
  Throw(ProjectileType::Barrel, {3.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(1.0f, 4.0f, 0.0f));
  Frames(LandingFrames);

  EXPECT_FLOAT_EQ(damage[hero], 25.0f);
  EXPECT_EQ(hitFrames[hero], 1);
}

TEST_F(Projectiles, StunningKindsSetTheStunOfTheHeroesTheyHit) {
  const Entity fresh = MakeHero({0.0f, 4.0f, 0.0f});
  const Entity alreadyStunned = MakeHero({1.0f, 4.0f, 0.0f});
  // The leftover 0.2 s tells replacing from adding: replacing gives 1.5 s, adding would give 1.7
  // s.
  world.GetPool<Hero::Stunned>().Add(alreadyStunned).RemainingTime = 0.2f;
  const Entity away = MakeHero({6.0f, 4.0f, 0.0f});
  Throw(ProjectileType::SnowBallBig, {0.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(0.0f, 4.0f, 0.0f));
  Frames(LandingFrames);

  auto& stuns = world.GetPool<Hero::Stunned>();
  ASSERT_TRUE(stuns.Has(fresh));
  EXPECT_FLOAT_EQ(stuns.Get(fresh).RemainingTime, 1.5f);
  EXPECT_FLOAT_EQ(stuns.Get(alreadyStunned).RemainingTime, 1.5f) << "replaced, not added to";
  EXPECT_FALSE(stuns.Has(away));
  EXPECT_FLOAT_EQ(damage[fresh], 20.0f);

  // A kind that cannot stun only hurts.
  const Entity other = MakeHero({20.0f, 4.0f, 0.0f});
  // The new hero stands 20 units away from the earlier ones, so this landing reaches only a hero
  // that has never been stunned and a leftover stun cannot blur the result.
  Throw(ProjectileType::CrossBow, {20.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(20.0f, 4.0f, 0.0f));
  Frames(LandingFrames);
  EXPECT_FALSE(stuns.Has(other));
  EXPECT_FLOAT_EQ(damage[other], 10.0f);
}

TEST_F(Projectiles, AimAtTheGivenPointElseAtTheShootersLiveTarget) {
  const Entity hero = MakeHero({3.0f, 4.0f, 0.0f});
  const Entity shooter = MakeShooter({0.0f, 1.0f, 20.0f}, hero);

  // No point given: the shooter's target, where it stands at the throw.
  Throw(ProjectileType::CrossBow, {0.0f, 1.5f, 20.0f}, shooter);
  Frame();
  ExpectNear(world.GetPool<Enemies::Projectile>().Get(Flying()).TargetPosition, {3.0f, 4.5f, 0.0f});
  // Lets the first projectile land and vanish, since Flying() accepts only one projectile in the
  // air at a time.
  Frames(LandingFrames);

  // A given point wins over the target, and needs no shooter at all.
  world.DelEntity(shooter);
  // The shooter handle is passed on although its entity is already deleted. With a point given the
  // throw must still work, and the target is that point raised by 0.5, not the hero.
  Throw(ProjectileType::CrossBow, {0.0f, 1.5f, 20.0f}, shooter, glm::vec3(-4.0f, 0.0f, 6.0f));
  Frame();
  ExpectNear(world.GetPool<Enemies::Projectile>().Get(Flying()).TargetPosition, {-4.0f, 0.5f, 6.0f});
}

// Three ways to have nobody to aim at: a living shooter whose target is dead, a shooter that is
// itself dead, and a living shooter that never had a target. Entities made after the first
// deletion can take over the dead target's index, so a stale reference must still count as lost.
TEST_F(Projectiles, AThrowWithoutAPointAndWithoutALiveTargetSpawnsNothing) {
  const Entity hero = MakeHero({0.0f, 4.0f, 0.0f});
  const Entity target = MakeHero({5.0f, 4.0f, 0.0f});
  const Entity orphan = MakeShooter({0.0f, 1.0f, 20.0f}, target);
  world.DelEntity(target);  // the target died before the throw's frame
  const Entity gone = MakeShooter({0.0f, 1.0f, 20.0f}, hero);
  world.DelEntity(gone);
  const Entity untargeted = MakeShooter({0.0f, 1.0f, 20.0f}, Engine::Ecs::NullEntity);
  const int errors = Engine::Log::ErrorCount();

  for (const Entity shooter : {orphan, gone, untargeted}) Throw(ProjectileType::CrossBow, {0.0f, 1.5f, 20.0f}, shooter);
  Frame();

  EXPECT_EQ(Count<Enemies::Projectile>(), 0);
  EXPECT_TRUE(Markers().empty());
  EXPECT_EQ(Engine::Log::ErrorCount(), errors) << "a lost target is play, not a fault";
}

// Each broken request must cost exactly one logged error even though many frames pass, so it has
// to be consumed when it is rejected and not tried again in the next frame. The hero stands on the
// aimed point to show that no damage slips through either.
TEST_F(Projectiles, BrokenRequestsAreLoggedAndDropped) {
  const Entity hero = MakeHero({0.0f, 4.0f, 0.0f});
  config.EnemyProjectileConfigs[ProjectileType::FireBall] = Row("no_such_template", 5.0f, 1.0f);
  const glm::vec3 nowhere = Enemies::ProjectileSpawner::NoSpawnPoint();
  struct Case {
    const char* What;
    ProjectileType Type;
    glm::vec3 From;
  };
  const Case cases[] = {
      {"a kind without a row", ProjectileType::Boomerang, {0.0f, 1.5f, 20.0f}},
      {"a row without a template", ProjectileType::FireBall, {0.0f, 1.5f, 20.0f}},
      {"no spawn point", ProjectileType::CrossBow, nowhere},
  };
  for (const Case& c : cases) {
    const int errors = Engine::Log::ErrorCount();
    Throw(c.Type, c.From, Engine::Ecs::NullEntity, glm::vec3(0.0f, 4.0f, 0.0f));
    Frames(LandingFrames);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1) << c.What;
    EXPECT_EQ(Count<Enemies::Projectile>(), 0) << c.What;
    EXPECT_TRUE(Markers().empty()) << c.What;
  }
  EXPECT_EQ(damage[hero], 0.0f);

  // An icicle needs no spawn point of its own: it starts above its target.
  Throw(ProjectileType::Icicle, nowhere, Engine::Ecs::NullEntity, glm::vec3(0.0f, 4.0f, 0.0f));
  Frame();
  EXPECT_EQ(Count<Enemies::Projectile>(), 1);
}

// The first case meets every condition and takes 10 instead of 40, a factor of 0.25. Each later
// case breaks exactly one condition and must get the full 40, so a failing row names the condition
// that is not being checked.
TEST_F(Projectiles, MiniBossProjectilesAreScaledForARevivedHeroOnlyOnTheChosenLevelOfTheFirstWorld) {
  struct Case {
    const char* What;
    bool MiniBoss;
    bool Revived;
    Data::WorldType World;
    int Wave;
    float Damage;
  };
  const Case cases[] = {
      {"the rule holds", true, true, Data::WorldType::Prairies, 15, 10.0f},
      {"no revive", true, false, Data::WorldType::Prairies, 15, 40.0f},
      {"another level", true, true, Data::WorldType::Prairies, 14, 40.0f},
      {"not the first world", true, true, Data::WorldType::Snow, 15, 40.0f},
      {"not a mini-boss", false, true, Data::WorldType::Prairies, 15, 40.0f},
  };
  for (const Case& c : cases) {
    damage.clear();  // entity indexes are reused from case to case
    SetLevel(c.World, c.Wave);
    const Entity hero = MakeHero({0.0f, 4.0f, 0.0f});
    const Entity shooter = MakeShooter({0.0f, 1.0f, 20.0f}, hero);
    if (c.MiniBoss) world.GetPool<Enemies::MiniBossTag>().Add(shooter);
    Entity revived = Engine::Ecs::NullEntity;
    // The tag sits on an entity of its own, not on the hero that gets hit: the rule asks whether a
    // revived hero exists in the world. The entity has to be deleted after its case, or the
    // following cases would count as revived.
    if (c.Revived) world.GetPool<Hero::RevivedTag>().Add(revived = world.NewEntity());
    Throw(ProjectileType::StoneElephantMiniBoss, {0.0f, 1.5f, 20.0f}, shooter);
    Frames(LandingFrames);
    EXPECT_FLOAT_EQ(damage[hero], c.Damage) << c.What;
    world.DelEntity(hero);
    world.DelEntity(shooter);
    if (revived != Engine::Ecs::NullEntity) world.DelEntity(revived);
  }
}

TEST_F(Projectiles, IciclesFallFromAboveTheTargetOntoItHoweverFarTheShooterStands) {
  const Entity hero = MakeHero({4.0f, 4.0f, 1.0f});
  const Entity shooter = MakeShooter({-40.0f, 1.0f, 35.0f}, hero);
  // Five throws sample the sideways spread of the start points. For a target at (4, 4, 1) each
  // must start with x between 2.5 and 5.5, at y = 16 and z = 1, whatever spawn point the request
  // carries.
  for (int i = 0; i < 5; ++i) Throw(ProjectileType::Icicle, {-40.0f, 2.0f, 35.0f}, shooter);
  Frame();

  const auto icicles = All<Enemies::Projectile>();
  ASSERT_EQ(icicles.size(), 5u);
  for (const Entity icicle : icicles) {
    const glm::vec3 start = world.GetPool<Enemies::Projectile>().Get(icicle).Start;
    EXPECT_GE(start.x, 4.0f - 1.5f);
    EXPECT_LE(start.x, 4.0f + 1.5f);
    EXPECT_FLOAT_EQ(start.y, 4.0f + 12.0f);
    EXPECT_FLOAT_EQ(start.z, 1.0f);
  }
  Frames(FlightFrames);
  for (const Entity icicle : icicles) ExpectNear(PositionOf(icicle), {4.0f, 4.5f, 1.0f});
  Frame();
  EXPECT_FLOAT_EQ(damage[hero], 5.0f * 5);
}

// With no time elapsed, plain division would give 0/0 for a flight time of zero and 0 for a
// negative one. Progress must answer 1 in both cases, or such a projectile would get an undefined
// position or hang at its start.
TEST_F(Projectiles, AFlightOfNoTimeIsDoneAtOnce) {
  Enemies::Projectile instant;
  instant.SpawnTime = 3.0f;
  EXPECT_EQ(Enemies::ProjectileFlyProcessing::Progress(instant, 3.0f), 1.0f);
  instant.Config.FlyTime = -1.0f;
  EXPECT_EQ(Enemies::ProjectileFlyProcessing::Progress(instant, 3.0f), 1.0f);

  config.EnemyProjectileConfigs[ProjectileType::CrossBow].FlyTime = 0.0f;
  const Entity hero = MakeHero({0.0f, 4.0f, 0.0f});
  Throw(ProjectileType::CrossBow, {0.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(0.0f, 4.0f, 0.0f));
  // Even a flight of no time takes two frames: in the first the projectile is spawned and already
  // stands at its target, in the second it lands and hurts.
  Frame();
  ExpectNear(PositionOf(Flying()), {0.0f, 4.5f, 0.0f});
  Frame();
  EXPECT_FLOAT_EQ(damage[hero], 10.0f);
}

TEST_F(Projectiles, TheMarkerGrowsToFullSizeOverTheFlight) {
  Throw(ProjectileType::CrossBow, {0.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(0.0f, 4.0f, 0.0f));
  Frame();
  ASSERT_EQ(Markers().size(), 1u);
  const Engine::Transform* fill = world.GetPool<OrvaneView>().Get(Markers().front()).Transform->Find("Fill");
  ASSERT_NE(fill, nullptr);
  const float first = fill->GetLocalScale().x;
  EXPECT_LE(first, 0.125f + 1e-4f);
  Frames(FlightFrames / 2);
  EXPECT_GT(fill->GetLocalScale().x, first);
  EXPECT_LT(fill->GetLocalScale().x, 1.0f);
  // The fill runs one step ahead of the projectile. Counting the frame of the throw, it is full
  // after FlightFrames frames, while the projectile needs one more to reach the point, so the
  // marker is complete just before the landing.
  Frames(FlightFrames / 2 - 1);
  ExpectNear(fill->GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(Projectiles, BarrelsBurstWhereTheyLandAndTheBurstStaysWithTheLevel) {
  Throw(ProjectileType::Barrel, {0.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(2.0f, 0.0f, 5.0f));
  Frame();
  // The reference is taken while the projectile still flies, because its component is gone after
  // the landing. A Ref reads null once its object is destroyed, which is how the later check sees
  // that the burst survived.
  Engine::Ref<Engine::Fx::ParticleSystem> burst = world.GetPool<Enemies::Projectile>().Get(Flying()).Explosion;
  ASSERT_NE(burst.Get(), nullptr);
  EXPECT_TRUE(world.GetPool<Enemies::Projectile>().Get(Flying()).HasExplosion);
  Frames(LandingFrames);

  ASSERT_NE(burst.Get(), nullptr) << "the burst outlives its projectile";
  EXPECT_EQ(burst->GetTransform()->GetParent(), nullptr);
  EXPECT_TRUE(burst->IsPlaying());
  ExpectNear(burst->GetTransform()->GetPosition(), {2.0f, 0.5f + 1.5f, 5.0f});
  // The burst gets an entity of its own with both level tags, so clearing the level can find it. A
  // count of one also shows that the landed projectile's entity is gone.
  const auto effects = All<OrvaneView, Modules::LevelSpawner::LevelEntityTag, Modules::QX::Flow::RemoveOnNextLevelTag>();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(world.GetPool<OrvaneView>().Get(effects.front()).EngineObject.Get(), burst->GetGameObject());
}

TEST_F(Projectiles, SnowballsBreakIntoPiecesThatScatterAndThenGo) {
  Throw(ProjectileType::SnowBallBig, {0.0f, 1.5f, 20.0f}, Engine::Ecs::NullEntity, glm::vec3(0.0f, 0.0f, 5.0f));
  Frame();
  const Enemies::Projectile& flying = world.GetPool<Enemies::Projectile>().Get(Flying());
  ASSERT_TRUE(flying.IsSnowball);
  EXPECT_FALSE(flying.HasExplosion);
  // Copied out of the component, which disappears with the projectile; the copied references still
  // tell which objects are alive.
  const Enemies::Snowball snowball = flying.Snowball;
  ASSERT_FALSE(snowball.SnowBallParts.empty());
  EXPECT_TRUE(snowball.SnowBallVisual->IsActiveSelf());
  EXPECT_FALSE(snowball.SnowBallDestroyed->IsActiveSelf());
  Frames(FlightFrames);
  // The landing frame is run in two parts here, systems first and FinishFrame later, so that the
  // swap from whole ball to broken one can be seen before the projectile's own objects are
  // destroyed.
  RunSystems();  // lands
  EXPECT_FALSE(snowball.SnowBallVisual->IsActiveSelf());
  EXPECT_TRUE(snowball.SnowBallDestroyed->IsActiveSelf());
  for (const auto& part : snowball.SnowBallParts) {
    ASSERT_NE(part.Get(), nullptr);
    // Detached pieces survive the destruction of the ball's object, and being non-kinematic with
    // gravity on lets physics scatter them.
    EXPECT_EQ(part->GetTransform()->GetParent(), nullptr);
    EXPECT_FALSE(part->IsKinematic());
    EXPECT_TRUE(part->GetUseGravity());
  }
  FinishFrame();
  // The ball's own objects go with the projectile; its pieces stay a while.
  EXPECT_EQ(snowball.SnowBallVisual.Get(), nullptr);
  for (const auto& part : snowball.SnowBallParts) EXPECT_NE(part.Get(), nullptr);
  // The cast drops the fraction of a frame, so two extra frames make sure that the 2.2 s have
  // really passed.
  Frames(static_cast<int>((2.0f + 0.2f) / Dt) + 2);
  for (const auto& part : snowball.SnowBallParts) EXPECT_EQ(part.Get(), nullptr) << "a piece goes 2.2 s after landing";
}

TEST_F(Projectiles, ABarrelCarrierThatThrewFightsOnAsASimpleMeleeEnemy) {
  Data::EnemyConfig simple;
  simple.Type = Data::EnemyTypes::Simple;
  simple.Damage = 7.0f;
  Data::EnemyConfig carrier;
  carrier.Type = Data::EnemyTypes::Barrel;
  carrier.Damage = 30.0f;
  // The carrier's row comes first on purpose: the new config must be found by its type, not taken
  // from the front. Damage 7 instead of 30 then shows that the whole config was replaced and not
  // just the type.
  config.EnemyConfigs = {carrier, simple};

  const Entity hero = MakeHero({0.0f, 4.0f, 0.0f});
  const Entity shooter = MakeShooter({0.0f, 1.0f, 20.0f}, hero);
  world.GetPool<Enemies::Enemy>().Get(shooter).Config = carrier;
  Engine::GameObject& barrel = MakeObject("CarriedBarrel", {0.0f, 2.0f, 20.0f});
  world.GetPool<Enemies::BarrelEnemy>().Add(shooter).Barrel = &barrel;
  world.GetPool<Enemies::ShooterEnemy>().Add(shooter).ProjectileType = ProjectileType::Barrel;
  Throw(ProjectileType::Barrel, {0.0f, 2.0f, 20.0f}, shooter);
  Frame();

  EXPECT_EQ(Count<Enemies::Projectile>(), 1);
  EXPECT_EQ(world.GetPool<Enemies::Enemy>().Get(shooter).Config.Type, Data::EnemyTypes::Simple);
  EXPECT_FLOAT_EQ(world.GetPool<Enemies::Enemy>().Get(shooter).Config.Damage, 7.0f);
  EXPECT_FALSE(barrel.IsActiveSelf());
  EXPECT_TRUE(world.GetPool<Enemies::SimpleEnemyTag>().Has(shooter));
  EXPECT_TRUE(world.GetPool<Enemies::MeleeEnemyTag>().Has(shooter));
  EXPECT_FALSE(world.GetPool<Enemies::ShooterEnemy>().Has(shooter));

  // Any other shooter keeps shooting.
  const Entity crossbowman = MakeShooter({4.0f, 1.0f, 20.0f}, hero);
  world.GetPool<Enemies::ShooterEnemy>().Add(crossbowman);
  Throw(ProjectileType::CrossBow, {4.0f, 2.0f, 20.0f}, crossbowman);
  Frame();
  EXPECT_TRUE(world.GetPool<Enemies::ShooterEnemy>().Has(crossbowman));
  EXPECT_FALSE(world.GetPool<Enemies::MeleeEnemyTag>().Has(crossbowman));
}

}  // namespace
}  // namespace ProjectileTests
