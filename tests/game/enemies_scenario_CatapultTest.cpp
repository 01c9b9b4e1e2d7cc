// The enemy catapult on the shipped content: from its spawn area it takes aim at the hero on
// the wall, seats a walker that comes by, throws it onto the wall at its attack moment, or as it
// falls when it is killed with the rider on its seat, and the round still ends once the hero has
// killed everything it may target.
#include <limits>
#include <string>
#include <vector>

#include "framework/states/Components.h"
#include "tests/game/enemies_scenario_Fixture.h"

namespace EnemyScenarios {
namespace {

using Data::EnemyTypes;
using Data::SpawnerType;

// From the spawn areas to the wall at the slowest walker's pace, with its climb and slack.
constexpr int FramesToFinishTheWave = 40 * 60;

class Catapults : public EnemyScenario {
 protected:
  Entity TheCatapult() {
    for (const Entity e : World().Filter<Enemies::Catapult>().End()) return e;
    return Engine::Ecs::NullEntity;
  }
  Entity Rider(Entity catapult) {
    Entity rider = Engine::Ecs::NullEntity;
    World().Unpack(World().GetPool<Enemies::Catapult>().Get(catapult).EnemySitting, rider);
    return rider;
  }

  // A catapult and three walkers on the centre lane; the first walker out is led to the seat.
  void SeatARiderAndPlayOn(bool killedUnderTheRider) {
    StartWith({Classic(SpawnerType::Center, EnemyTypes::Catapult, 1, 1.0f),
               Classic(SpawnerType::Center, EnemyTypes::Simple, 3, 0.0f)});
    ASSERT_TRUE(RunUntilPlay());
    Entity catapult = Engine::Ecs::NullEntity;
    ASSERT_TRUE(RunUntil([&] { return (catapult = TheCatapult()) != Engine::Ecs::NullEntity; }, Frames(3.0f)));
    ASSERT_TRUE(RunUntil([&] { return Has<Enemies::TargetedEntity>(catapult); }, Frames(1.0f)))
        << "the catapult never took aim at the hero from its spawn area";

    // The first walker out comes by the seat.
    Entity walker = Engine::Ecs::NullEntity;
    ASSERT_TRUE(RunUntil(
        [&] {
          for (const Entity e : Living())
            if (Has<Enemies::EnemyCanCatapulted>(e)) walker = e;
          return walker != Engine::Ecs::NullEntity;
        },
        Frames(3.0f)));
    World().GetPool<Modules::ViewHub::OrvaneView>().Get(walker).Transform->SetPosition(PositionOf(catapult));
    ASSERT_TRUE(RunUntil([&] { return Rider(catapult) != Engine::Ecs::NullEntity; }, Frames(1.0f)))
        << "the walker was not seated";
    const Entity rider = Rider(catapult);
    EXPECT_TRUE(Has<Enemies::FlyingTag>(rider));
    EXPECT_FALSE(Has<Enemies::PlayerCanTargetTag>(rider)) << "nothing aims at a seated rider";
    if (killedUnderTheRider)
      World().GetPool<Hero::HittedSignal>().GetOrAdd(catapult).Damage = std::numeric_limits<float>::max();

    ASSERT_TRUE(RunUntil([&] { return Has<Enemies::OnWallTag>(rider); }, Frames(4.0f)))
        << "the rider was never thrown onto the wall";
    EXPECT_TRUE(Has<Enemies::PlayerCanTargetTag>(rider));
    EXPECT_NEAR(PositionOf(rider).z, PositionOf(TheHero()).z, 2.0f) << "it lands by the hero";
    EXPECT_TRUE(RunUntilIn<Modules::States::RoundCompletedState>(FramesToFinishTheWave))
        << Living().size() << " enemies left";
  }
};

TEST_F(Catapults, ThrowTheirRiderOntoTheWallAndTheRoundEnds) { SeatARiderAndPlayOn(false); }

TEST_F(Catapults, AKilledCatapultThrowsItsRiderAsItFallsAndTheRoundStillEnds) { SeatARiderAndPlayOn(true); }

}  // namespace
}  // namespace EnemyScenarios
