// Hit particles on the shipped effect templates: the bullet's five requests, the player that
// reuses a parked effect or makes one, where each kind is placed, and the return to the pool when
// the particles stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/fx/ParticleSystem.h"
#include "game/hero/BulletAnimations.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/PlayParticleEffector.h"
#include "tests/game/hero_bullet_Fixture.h"

namespace HeroTests {
namespace {

using Hero::Particle;
using Hero::ParticleType;
using Hero::PlayParticleSignal;

// Positions pass through rotated transforms, so they are compared within a small distance, not for
// exact equality.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

class ParticlesTest : public HeroFixture {
 protected:
  void SetUp() override {
    group.Add<Hero::PlayParticleEffector>(&ParticlesPrefabs());
    Inject();
    parent = &MakeObject("HitPoint", {1, 2, 3});
  }

  // Every call makes a separate signal entity, so two calls before one Frame are two requests.
  // Nothing is shown until a Frame lets the player handle them.
  void Request(ParticleType type) {
    PlayParticleSignal& signal = world.GetPool<PlayParticleSignal>().Add(world.NewEntity());
    signal.ParticleType = type;
    signal.TempParent = &parent->GetTransform();
  }
  // Lists parked effects together with playing ones. The count therefore does not drop when an
  // effect stops, and it grows just when a new one is made.
  std::vector<Entity> Effects() { return All<Particle>(); }
  Engine::Transform& TransformOf(Entity effect) { return *world.GetPool<Modules::ViewHub::OrvaneView>().Get(effect).Transform; }
  Engine::Fx::ParticleSystem& SystemOf(Entity effect) { return *world.GetPool<Particle>().Get(effect).ParticleSystem.Get(); }

  Engine::GameObject* parent = nullptr;
};

TEST_F(ParticlesTest, EachBulletRequestAsksForItsKindAtItsPoint) {
  Engine::GameObject& arrow = Engine::Instantiate(*ArrowTemplate()->GetGameObject());
  // The arrow is spawned with an entity and the world before its requests are used, since the
  // requests have to create their signals in that world.
  arrow.GetComponent<Hero::BulletTemplate>()->Spawn(world.NewEntity(), world);
  auto& requests = *arrow.GetComponent<Hero::ViewComponents::BulletAnimations>();
  const Engine::Transform* hit = arrow.GetTransform().Find("Hit");
  const Engine::Transform* burst = arrow.GetTransform().Find("Burst");

  struct Case {
    void (Hero::ViewComponents::BulletAnimations::*Ask)();
    ParticleType Type;
    const Engine::Transform* At;
  };
  // Hit and Frost ask for the arrow's Hit child, the other three for Burst. The expected
  // transforms are looked up on this same instance, so the pointers can be compared directly.
  const std::vector<Case> cases = {
      {&Hero::ViewComponents::BulletAnimations::OnHitted, ParticleType::Hit, hit},
      {&Hero::ViewComponents::BulletAnimations::OnExplosion, ParticleType::Explosion, burst},
      {&Hero::ViewComponents::BulletAnimations::OnFrost, ParticleType::Frost, hit},
      {&Hero::ViewComponents::BulletAnimations::OnAcid, ParticleType::Acid, burst},
      {&Hero::ViewComponents::BulletAnimations::OnLighting, ParticleType::Lightning, burst},
  };
  for (const Case& c : cases) {
    (requests.*c.Ask)();
    const std::vector<Entity> signals = All<PlayParticleSignal>();
    ASSERT_EQ(signals.size(), 1u);
    const PlayParticleSignal& signal = world.GetPool<PlayParticleSignal>().Get(signals.front());
    EXPECT_EQ(signal.ParticleType, c.Type);
    EXPECT_EQ(signal.TempParent.Get(), c.At) << static_cast<int>(c.Type);
    // Removes the signal just checked. Without it the next case would find two and fail the size
    // check.
    EndFrame();
  }
}

TEST_F(ParticlesTest, EachKindStartsAtTheRequestedPointDetachedAndPlaying) {
  struct Case {
    ParticleType Type;
    glm::vec3 Position;
    glm::vec3 Euler;
  };
  // The hit point stands at (1, 2, 3), turned 90 degrees about y; the templates are unrotated.
  parent->GetTransform().SetEulerAngles({0, 90, 0});
  // The raise is one unit up: Hit and Frost go from (1, 2, 3) to (1, 3, 3), while the others stay
  // on the point. All five carry the point's 90 degree turn.
  const std::vector<Case> cases = {
      {ParticleType::Hit, {1, 3, 3}, {0, 90, 0}},         // raised, upright in the point's frame
      {ParticleType::Frost, {1, 3, 3}, {60, 90, 0}},      // raised, tipped 60 degrees about its own x
      {ParticleType::Explosion, {1, 2, 3}, {0, 90, 0}},   // on the point, in the template's pose
      {ParticleType::Acid, {1, 2, 3}, {0, 90, 0}},
      {ParticleType::Lightning, {1, 2, 3}, {0, 90, 0}},
  };
  for (const Case& c : cases) {
    Request(c.Type);
    Frame();
    const std::vector<Entity> effects = Effects();
    ASSERT_FALSE(effects.empty());
    // Each kind appears once here and has no parked effect to reuse, so every request adds an
    // effect. The last one listed is taken as the one just made.
    const Entity effect = effects.back();
    Engine::Transform& transform = TransformOf(effect);
    EXPECT_EQ(transform.GetParent(), nullptr) << static_cast<int>(c.Type) << ": it does not follow the bullet";
    EXPECT_TRUE(Near(transform.GetPosition(), c.Position)) << static_cast<int>(c.Type);
    // The angle between the two rotations is measured because different Euler triples can describe
    // the same rotation, so comparing them by component could fail on a correct pose.
    EXPECT_LT(Engine::Math::Angle(transform.GetRotation(), Engine::Math::Euler(c.Euler)), 0.01f) << static_cast<int>(c.Type);
    EXPECT_TRUE(SystemOf(effect).IsPlaying());
  }
}

TEST_F(ParticlesTest, EachShippedKindDrawsInAColourOfItsOwn) {
  std::vector<glm::vec4> colours;
  for (const ParticleType type : {ParticleType::Hit, ParticleType::Explosion, ParticleType::Frost, ParticleType::Acid,
                                  ParticleType::Lightning}) {
    Request(type);
    Frame();
    const glm::vec4 colour = SystemOf(Effects().back()).StartColor;
    // Each colour is compared with those collected before it, which covers every pair of the five
    // kinds in ten comparisons.
    for (const glm::vec4& other : colours) EXPECT_NE(colour, other) << static_cast<int>(type);
    colours.push_back(colour);
  }
}

TEST_F(ParticlesTest, AStoppedEffectIsParkedAndTakenFirstWhileMoreAreMadeOnDemand) {
  Request(ParticleType::Hit);
  Frame();
  ASSERT_EQ(Effects().size(), 1u);
  const Entity first = Effects().front();
  EXPECT_FALSE(world.GetPool<Hero::InPoolTag>().Has(first)) << "not parked while it plays";
  EXPECT_TRUE(world.GetPool<Hero::HitParticleTag>().Has(first));

  Request(ParticleType::Hit);
  Frame();
  EXPECT_EQ(Effects().size(), 2u) << "an effect that still plays is not reused";

  // No Frame runs between the stop and the checks, so the effect has to be parked within the Stop
  // call itself.
  SystemOf(first).Stop();  // its particles report the stop
  EXPECT_TRUE(world.GetPool<Hero::InPoolTag>().Has(first));
  EXPECT_TRUE(TransformOf(first).GetGameObject().IsActiveSelf()) << "parked where it is, still active";

  // Two effects exist at this point, one parked and one still playing. Two requests in the same
  // frame need one more effect, which gives three, and the reused one must lose its tag at once so
  // that the second request cannot take it too.
  Request(ParticleType::Hit);
  Request(ParticleType::Hit);
  Frame();
  EXPECT_EQ(Effects().size(), 3u) << "the first request takes the parked one, the second makes one";
  EXPECT_FALSE(world.GetPool<Hero::InPoolTag>().Has(first));
  EXPECT_TRUE(SystemOf(first).IsPlaying());

  Request(ParticleType::Frost);
  Frame();
  EXPECT_EQ(Effects().size(), 4u) << "pools are per kind";
}

TEST_F(ParticlesTest, AKindOutsideTheFiveShowsNothing) {
  // The value names none of the five kinds. It must make no effect entity at all instead of
  // falling back on one of them.
  Request(static_cast<ParticleType>(7));
  Frame();
  EXPECT_TRUE(Effects().empty());
}

}  // namespace
}  // namespace HeroTests
