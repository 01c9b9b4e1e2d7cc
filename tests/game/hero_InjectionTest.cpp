// The hero's systems that cannot do without the game's configuration or the run state: built
// without them, each is named once with what it lacks and sits out, and the frame still runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/hero/FixPlayerOutOfNavmesh.h"
#include "game/hero/PlayerDataSaver.h"
#include "game/hero/PlayerMoveAndTargetProcessing.h"
#include "game/hero/PlayerResetPosition.h"
#include "game/hero/UpdatePlayerSkin.h"
#include "tests/game/flow_TestSupport.h"

namespace {

namespace Hero = Modules::QX::Hero;

class HeroInjection : public FlowTests::FlowServices {};

TEST_F(HeroInjection, ASystemMissingWhatItDereferencesIsNamedAtInitAndSitsOut) {
  Engine::Ecs::World world;
  Engine::Ecs::Systems group(world, "LFGame");
  // The order of these Add calls matters: the position a system gets here is the index that
  // IsLeftOut takes below, and the errors are expected in the same order.
  group.Add<Hero::PlayerDataSaver>();
  group.Add<Hero::PlayerResetPosition>();
  group.Add<Hero::UpdatePlayerSkin>();
  group.Add<Hero::PlayerMoveAndTargetProcessing>();
  group.Add<Hero::FixPlayerOutOfNavmesh>();
  group.Init();
  // Nothing is checked between Init and Run, so an error repeated by a frame would be counted
  // along with those of Init.
  group.Run();

  struct Expected {
    const char* System;
    const char* Type;
  };
  // One row per system, in the order of the Add calls. A system added, removed or moved there
  // needs the same change here, since row i is matched with errors[i] and with the group's system
  // i.
  const std::vector<Expected> expected = {
      {"Modules::QX::Hero::PlayerDataSaver", "Modules::QX::Data::GameConfig"},
      {"Modules::QX::Hero::PlayerResetPosition", "Modules::QX::Data::GameConfig"},
      {"Modules::QX::Hero::UpdatePlayerSkin", "Modules::QX::Data::PlayerUpgrades"},
      {"Modules::QX::Hero::PlayerMoveAndTargetProcessing", "Modules::QX::Data::GameConfig"},
      {"Modules::QX::Hero::FixPlayerOutOfNavmesh", "Modules::QX::Data::GameConfig"},
  };
  // This has to stop the test on a mismatch, because the loop reads errors[i] for each expected
  // row and a shorter list would be read past its end.
  ASSERT_EQ(errors.size(), expected.size()) << "once each, at Init, not per frame";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(errors[i].find(expected[i].System), std::string::npos) << errors[i];
    EXPECT_NE(errors[i].find(expected[i].Type), std::string::npos) << errors[i];
    EXPECT_TRUE(group.IsLeftOut(i));
  }
  // Index 3 is PlayerMoveAndTargetProcessing, which lacks two types. A row holds only one of them,
  // so the second is looked for here in the same message.
  EXPECT_NE(errors[3].find("Modules::QX::Data::PlayerUpgrades"), std::string::npos) << "every missing type";
  group.Destroy();
}

}  // namespace
