// Shared utilities: clamped and random reads, the partial shuffle, random filter members,
// stepping toward a point, parent lookups, vector replacement and the pointer position.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/ecs/World.h"
#include "engine/services/CallLog.h"
#include "engine/services/Haptics.h"
#include "engine/services/Services.h"
#include "framework/utils/CollectionExtensions.h"
#include "framework/utils/EcsFilterExtensions.h"
#include "framework/utils/GameObjectExtensions.h"
#include "framework/utils/MathExtension.h"
#include "framework/utils/Misc.h"
#include "framework/utils/VectorExtensions.h"
#include "framework/vibro/VibroSettings.h"

namespace {

namespace CE = Modules::Utils::CollectionExtensions;
using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;

// Exercises the helpers at their edges: indexes outside a list, empty collections, swap counts
// beyond an array, holes in a filter, objects with no matching parent. The random helpers draw
// from one global generator, so tests that depend on the draws seed it first, then look at the
// results of many draws or at how far the stream moved. The pointer and vibration tests set global
// sources, services and switches and reset them at the end, since later tests would see them.
// Marker has no data; it only brings entities into a filter.
struct Marker {};

TEST(CollectionExtensions, SafeGetAtClampsTheIndex) {
  const std::vector<int> list{5, 6, 7};
  struct Case {
    int Index;
    int Expected;
  };
  // Valid places are 0 to 2, so -3 is raised to 0 and reads 5, while 3 and 10 are lowered to 2 and
  // read 7.
  for (const Case& c : {Case{-3, 5}, Case{0, 5}, Case{1, 6}, Case{2, 7}, Case{3, 7}, Case{10, 7}}) {
    EXPECT_EQ(CE::SafeGetAt(list, c.Index), c.Expected) << "index " << c.Index;
  }
}

TEST(CollectionExtensions, EmptyCollectionsReadAsTheDefault) {
  // There is no last element to clamp to, so an empty collection has to be caught before the index
  // is used. The result is then zero, a zero vector or an unset reference, by element type.
  EXPECT_EQ(CE::SafeGetAt(std::vector<int>{}, 4), 0);
  EXPECT_EQ(CE::SafeGetAt(std::vector<glm::vec3>{}, 0), glm::vec3(0.0f));
  EXPECT_EQ(CE::SafeGetAt(std::vector<Engine::Ref<Engine::GameObject>>{}, 0).Get(), nullptr);
  EXPECT_EQ(CE::GetRandomElement(std::vector<float>{}), 0.0f);
  EXPECT_EQ(CE::GetRandomElement(std::set<int>{}), 0);
}

TEST(CollectionExtensions, GetRandomElementReachesEveryElementOfAnyCollection) {
  Engine::Random::Global().InitState(7);
  const std::vector<int> list{1, 2, 3, 4};
  const std::set<int> walked{10, 20, 30};  // no random access: walked to the index
  std::set<int> fromList;
  std::set<int> fromSet;
  // With four equally likely elements, the chance that a given one is missed 200 times is 0.75 to
  // the power 200, about 1e-25.
  for (int i = 0; i < 200; ++i) {
    fromList.insert(CE::GetRandomElement(list));
    fromSet.insert(CE::GetRandomElement(walked));
  }
  EXPECT_EQ(fromList, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(fromSet, walked);
}

// The shuffle draws once per swap, so the number of swaps shows in how far the shared random
// stream advanced.
int DrawsConsumedByShuffle(int length, int numberOfSwaps, std::vector<int>& array) {
  array.resize(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) array[static_cast<std::size_t>(i)] = i;
  Engine::Random::Global().InitState(99);
  CE::InPlaceShuffleArray(array, numberOfSwaps);
  // This value marks where the shared stream stands after the shuffle. The loop replays the same
  // seed one draw at a time until it reaches the same spot.
  const float next = Engine::Random::Global().Value();
  Engine::Random reference(99);
  for (int draws = 0; draws <= length; ++draws) {
    // Reading from a copy leaves the reference where it is. For two swaps, the probes after 0 and
    // 1 draws differ and the one after 2 matches, so 2 is returned.
    Engine::Random probe = reference;
    if (probe.Value() == next) return draws;
    reference.Range(draws, length);  // the same draw the shuffle makes at place `draws`
  }
  // No expected count is -1, so a stream that matches at no place fails the caller's check.
  return -1;
}

TEST(CollectionExtensions, InPlaceShuffleSwapsTheAskedPlaces) {
  struct Case {
    int NumberOfSwaps;
    int ExpectedSwaps;
  };
  // -1 asks for the whole array, and a count above the length is cut to it: 10 swaps on four
  // elements make 4. The last place draws too, though only its own element is left to pick.
  for (const Case& c : {Case{-1, 4}, Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{10, 4}}) {
    std::vector<int> array;
    EXPECT_EQ(DrawsConsumedByShuffle(4, c.NumberOfSwaps, array), c.ExpectedSwaps)
        << "swaps " << c.NumberOfSwaps;
    std::vector<int> sorted = array;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3})) << "a shuffle only permutes";
    if (c.NumberOfSwaps == 0) {
      EXPECT_EQ(array, (std::vector<int>{0, 1, 2, 3}));
    }
  }
}

TEST(CollectionExtensions, PartialShuffleDrawsItsSelectionFromTheWholeArray) {
  std::set<int> seenFirst;
  std::set<int> seenSecond;
  // A new seed each round gives 200 repeatable shuffles. Drawing only among the first two places
  // would never bring 2 or 3 there, and both sets would stop at two values.
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Engine::Random::Global().InitState(seed);
    std::array<int, 4> array{0, 1, 2, 3};
    CE::InPlaceShuffleArray(array, 2);
    EXPECT_NE(array[0], array[1]);
    seenFirst.insert(array[0]);
    seenSecond.insert(array[1]);
  }
  EXPECT_EQ(seenFirst.size(), 4u);
  EXPECT_EQ(seenSecond.size(), 4u);
}

TEST(EcsFilterExtensions, EmptyFilterGivesTheNullEntity) {
  Engine::Ecs::World world;
  EXPECT_EQ(Modules::Utils::EcsFilterExtensions::GetRandomEntity(world.Filter<Marker>().End()), NullEntity);
}

TEST(EcsFilterExtensions, PicksLivingMembersOnly) {
  Engine::Ecs::World world;
  std::vector<Entity> members;
  for (int i = 0; i < 3; ++i) {
    members.push_back(world.NewEntity());
    world.GetPool<Marker>().Add(members.back());
  }
  // The filter is asked for after the markers were added, so it has to pick up entities that
  // already match.
  Engine::Ecs::Filter& filter = world.Filter<Marker>().End();

  std::map<Entity, int> picks;
  {
    // A running pass keeps the places of members that leave; the walk skips them forward, and a
    // draw at or after the last living member falls back to the filter's last entry.
    auto pass = filter.begin();
    // The places now hold living, hole, hole. A draw of 0 gives members[0]; draws of 1 and 2 end
    // at the last entry, itself a hole, and give NullEntity, so about 200 of the 300 picks are
    // null.
    world.DelEntity(members[1]);
    world.DelEntity(members[2]);
    Engine::Random::Global().InitState(3);
    for (int i = 0; i < 300; ++i) ++picks[Modules::Utils::EcsFilterExtensions::GetRandomEntity(filter)];
  }
  // The size is checked first because reading picks with [] adds a missing key.
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_GT(picks[members[0]], 0);
  EXPECT_GT(picks[NullEntity], picks[members[0]]) << "two of three draws find no living member";
  for (const auto& [entity, count] : picks) {
    EXPECT_TRUE(entity == NullEntity || world.IsEntityAlive(entity));
  }

  // With the pass over, the filter holds only the survivor.
  EXPECT_EQ(Modules::Utils::EcsFilterExtensions::GetRandomEntity(filter), members[0]);
}

TEST(EcsFilterExtensions, HoleBeforeALivingMemberFindsThatMember) {
  Engine::Ecs::World world;
  std::vector<Entity> members;
  for (int i = 0; i < 3; ++i) {
    members.push_back(world.NewEntity());
    world.GetPool<Marker>().Add(members.back());
  }
  Engine::Ecs::Filter& filter = world.Filter<Marker>().End();
  // The pass is never advanced, but it must stay alive: it keeps the hole in place after the
  // deletion, and without it there would be nothing to skip.
  auto pass = filter.begin();
  world.DelEntity(members[1]);
  Engine::Random::Global().InitState(11);
  std::set<Entity> picks;
  for (int i = 0; i < 100; ++i) picks.insert(Modules::Utils::EcsFilterExtensions::GetRandomEntity(filter));
  // With living, hole, living, draws of 1 and 2 both give members[2], and NullEntity must not turn
  // up.
  EXPECT_EQ(picks, (std::set<Entity>{members[0], members[2]}));
}

TEST(GameObjectExtensions, MoveTowardsStepsAndTurnsOnlyOnLongSteps) {
  struct Case {
    const char* Name;
    glm::vec3 Target;
    float Speed;
    glm::vec3 ExpectedPosition;
    bool ExpectTurn;
  };
  // Speed is the length of one step from the origin. At 0.5, a target 0.3 away is landed on and
  // not overshot, while one 5 away is approached to 0.5. Turning depends on the step being at
  // least one unit long. A speed of -1 moves to (-1, 0, 0) and faces that way, away from the
  // target.
  const Case cases[] = {
      {"lands when within reach, short step keeps rotation", {0.3f, 0, 0}, 0.5f, {0.3f, 0, 0}, false},
      {"short step toward a far target keeps rotation", {5, 0, 0}, 0.5f, {0.5f, 0, 0}, false},
      {"long step turns along the step", {5, 0, 0}, 2.0f, {2, 0, 0}, true},
      {"exactly one unit counts as long", {5, 0, 0}, 1.0f, {1, 0, 0}, true},
      {"negative speed steps away and never lands", {0.3f, 0, 0}, -1.0f, {-1, 0, 0}, true},
  };
  for (const Case& c : cases) {
    auto object = Engine::CreateDetached("mover");
    Modules::Utils::GameObjectExtensions::MoveTowards(*object, c.Target, c.Speed, true);
    const glm::vec3 position = object->GetTransform().GetPosition();
    EXPECT_NEAR(glm::distance(position, c.ExpectedPosition), 0.0f, 1e-5f) << c.Name;
    const glm::vec3 forward = object->GetTransform().Forward();
    if (c.ExpectTurn) {
      // The object started at the origin, so the normalized end position is also the direction of
      // its step.
      EXPECT_NEAR(glm::distance(forward, glm::normalize(c.ExpectedPosition)), 0.0f, 1e-4f) << c.Name;
    } else {
      // The z axis is where an unrotated object faces.
      EXPECT_NEAR(glm::distance(forward, glm::vec3(0, 0, 1)), 0.0f, 1e-5f) << c.Name;
    }
  }
}

TEST(GameObjectExtensions, MoveTowardsWithoutRotationNeverTurns) {
  auto object = Engine::CreateDetached("mover");
  // A step of three units is long enough to turn, so only the false flag keeps the rotation.
  Modules::Utils::GameObjectExtensions::MoveTowards(*object, {10, 0, 0}, 3.0f, false);
  EXPECT_NEAR(glm::distance(object->GetTransform().GetPosition(), glm::vec3(3, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(object->GetTransform().Forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
}

// The Id tells which ancestor's component a lookup returned.
class Tagged : public Engine::CloneComponent<Tagged> {
 public:
  int Id = 0;
};

TEST(GameObjectExtensions, TryGetComponentInParentFindsTheNearest) {
  auto root = Engine::CreateDetached("root");
  root->AddComponent<Tagged>().Id = 1;
  Engine::GameObject& middle = Engine::CreateChild(root->GetTransform(), "middle");
  middle.AddComponent<Tagged>().Id = 2;
  Engine::GameObject& leaf = Engine::CreateChild(middle.GetTransform(), "leaf");
  auto lonely = Engine::CreateDetached("lonely");

  Tagged* found = nullptr;
  // leaf has no Tagged of its own, so the search climbs to middle and must stop there instead of
  // going on to root.
  EXPECT_TRUE(Modules::Utils::GameObjectExtensions::TryGetComponentInParent(&leaf, found));
  EXPECT_EQ(found->Id, 2);
  // root has no parent, so this hit shows that the search begins with the object itself.
  EXPECT_TRUE(Modules::Utils::GameObjectExtensions::TryGetComponentInParent(root.get(), found));
  EXPECT_EQ(found->Id, 1);
  EXPECT_FALSE(Modules::Utils::GameObjectExtensions::TryGetComponentInParent(lonely.get(), found));
  EXPECT_EQ(found, nullptr);
  found = root->GetComponent<Tagged>();  // a miss must clear what was there
  EXPECT_FALSE(Modules::Utils::GameObjectExtensions::TryGetComponentInParent<Tagged>(nullptr, found));
  EXPECT_EQ(found, nullptr);
}

TEST(VectorExtensions, WhereReplacesOnlyTheGivenComponents) {
  using Modules::Utils::VectorExtensions::Where;
  // An empty argument keeps its component, while an explicit zero replaces it: (1, 2, 3) becomes
  // (1, 0, 3).
  EXPECT_EQ(Where(glm::vec3(1, 2, 3), {}, 0.0f), glm::vec3(1, 0, 3));
  EXPECT_EQ(Where(glm::vec3(1, 2, 3), 9.0f, {}, 8.0f), glm::vec3(9, 2, 8));
  EXPECT_EQ(Where(glm::vec3(1, 2, 3)), glm::vec3(1, 2, 3));
  EXPECT_EQ(Where(glm::vec2(1, 2), {}, 5.0f), glm::vec2(1, 5));
  // An absent vector counts as zeros before the replacement, hence (0, 4, 0).
  EXPECT_EQ(Where(std::optional<glm::vec3>{}, {}, 4.0f), glm::vec3(0, 4, 0));
  EXPECT_EQ(Where(std::optional<glm::vec3>{glm::vec3(1, 2, 3)}, 7.0f), glm::vec3(7, 2, 3));
}

TEST(MathExtension, Sqr) {
  // Fails the build, not the run, if Sqr stops being usable in constant expressions.
  static_assert(Modules::Utils::MathExtension::Sqr(-3) == 9);
  EXPECT_FLOAT_EQ(Modules::Utils::MathExtension::Sqr(1.5f), 2.25f);
}

TEST(Misc, FingerPosIsThePointerInScreenFractions) {
  // 480 / 960 is 0.5 and 135 / 540 is 0.25, both exact in binary, so plain equality works.
  Modules::Utils::Misc::SetPointerSource([] { return glm::vec2(480, 135); });
  Modules::Utils::Misc::SetScreenSizeSource([] { return glm::vec2(960, 540); });
  EXPECT_EQ(Modules::Utils::Misc::FingerPos(), glm::vec2(0.5f, 0.25f));
  // With empty sources FingerPos has to read as zero instead of calling them.
  Modules::Utils::Misc::SetPointerSource({});
  Modules::Utils::Misc::SetScreenSizeSource({});
  EXPECT_EQ(Modules::Utils::Misc::FingerPos(), glm::vec2(0.0f));
}

TEST(Misc, PlayVibroFollowsTheVibrationSwitch) {
  Engine::Services::CallLog log("");
  Engine::Services::Haptics haptics(log);
  // The service points at locals, so it is taken back below before they go out of scope.
  Engine::Services::SetHapticsService(&haptics);
  const bool saved = Modules::Vibro::VibroSettings::VibroEnabled;

  Modules::Vibro::VibroSettings::VibroEnabled = false;
  Modules::Utils::Misc::PlayVibro("LightImpact");
  EXPECT_TRUE(log.Entries().empty());
  Modules::Vibro::VibroSettings::VibroEnabled = true;
  Modules::Utils::Misc::PlayVibro("LightImpact");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].value("preset", ""), "LightImpact");

  Modules::Vibro::VibroSettings::VibroEnabled = saved;
  Engine::Services::SetHapticsService(nullptr);
}

}  // namespace
