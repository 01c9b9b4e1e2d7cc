// Barrels: the shop panel's buttons, buying (one a frame, paid from the Player wallet, into the
// first free slot of the current wall), dropping and rolling over enemies, and the free barrels
// after repeated losses. The barrel and the shop panel are the shipped content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/content/Loader.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "game/battlefield/AddBarrelOnLoseProcessing.h"
#include "game/battlefield/BarrelFallProcessing.h"
#include "game/battlefield/BarrelShopUI.h"
#include "game/battlefield/BuyBarrelButton.h"
#include "game/battlefield/BuyBarrelProcessing.h"
#include "game/battlefield/KillEnemyOnTouch.h"
#include "game/flow/Wall.h"
#include "game/flow/WorldComponents.h"
#include "tests/game/field_items_Fixture.h"

namespace FieldItemsTests {
namespace {

namespace fs = std::filesystem;
// Must equal the BarrelCost of 150 written into config/game.json below, since the wallet checks
// are worked out from this constant.
constexpr int Cost = 150;

// A wall with three barrel slots, each the shipped barrel, inactive until bought.
std::string WallTemplate() {
  // Read from the source tree, so a change to the shipped barrel reaches these tests without a
  // second copy to update.
  std::ifstream in(fs::path(LF_SOURCE_DIR) / "content/templates/barrel.json");
  const std::string barrel = nlohmann::json::parse(in)["root"].dump();
  nlohmann::json wall = {{"name", "Wall"}, {"components", nlohmann::json::array()}, {"children", nlohmann::json::array()}};
  nlohmann::json slots = nlohmann::json::array();
  for (int i = 0; i < 3; ++i) {
    const std::string slot = "Slot" + std::to_string(i);
    std::string text = barrel;
    const std::string from = R"("object":"Barrel)";
    const std::string to = R"("object":"Wall/)" + slot;
    // Each reference path inside the barrel starts at its own root, so it is moved under the slot:
    // in slot 0, a path "Barrel/X" becomes "Wall/Slot0/X". The pattern has no closing quote, so it
    // matches the root and its descendants alike, and it relies on dump() writing no space after
    // the colon. Stepping on by the length of the new text keeps the search from rescanning what
    // was just put in.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
      text.replace(at, from.size(), to);
    }
    nlohmann::json node = nlohmann::json::parse(text);
    node["name"] = slot;
    node["active"] = false;
    // Slots 0, 1 and 2 stand at x = -4, 0 and 4, all at height 4, so a dropped barrel has a
    // distance to fall.
    node["position"] = {4.0f * static_cast<float>(i - 1), 4.0f, 0.0f};
    wall["children"].push_back(node);
    slots.push_back({{"object", "Wall/" + slot}});
  }
  wall["components"].push_back({{"type", "Modules.QX.Flow.Wall"}, {"fields", {{"_barrels", slots}}}});
  return nlohmann::json{{"kind", "template"}, {"root", wall}}.dump();
}

// Content is loaded once for the suite, while each test gets its own scene, entity world, wallets
// and copy of the config from the base fixture.
class Barrels : public FieldItems {
 protected:
  // Builds a small content folder in a temporary directory, with short barrel timings, and loads
  // it. All the files have to be written before LoadAll runs.
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "lf-field-barrel-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    _root = mkdtemp(pattern.data());
    const fs::path source = fs::path(LF_SOURCE_DIR) / "content";
    fs::create_directories(_root / "config");
    fs::create_directories(_root / "templates/screens");
    fs::copy_file(source / "templates/screens/gameplay.json", _root / "templates/screens/gameplay.json");
    std::ofstream(_root / "config/game.json") << R"({"kind": "asset", "type": "Modules.QX.Data.GameConfig",
      "fields": {"BarrelCost": 150, "BarrelStayToActivate": 0.5, "BarrelInitRotateTime": 0.2,
                 "BarrelFloatDownTime": 0.2, "BarrelOneStepMoveTime": 0.05}})";
    std::ofstream(_root / "config/player_bonuses.json")
        << R"({"kind": "asset", "type": "Modules.QX.Data.PlayerBonusesConfig"})";
    // The play screen's experience bar names the experience tuning.
    std::ofstream(_root / "config/player_experience.json")
        << R"({"kind": "asset", "type": "Modules.QX.Data.PlayerExperienceConfig", "fields": {"ExpToEachLevel": [10]}})";
    // The play screen's boost panel names the video tuning.
    for (const char* file : {"config/ads.json", "templates/coin.json"}) fs::copy_file(source / file, _root / file);
    std::ofstream(_root / "templates/wall.json") << WallTemplate();
    // The fixture constructor registers the types too, but it runs after this function, which
    // would be too late for the load below.
    Modules::QX::RegisterGameTypes();
    _content = std::make_unique<Engine::Content::Loader>(_root);
    _content->LoadAll();
  }
  static void TearDownTestSuite() {
    _content.reset();
    // The template registry is global, so it is emptied here to keep this suite's templates from
    // being found by later ones in the same process.
    Engine::Templates::Clear();
    fs::remove_all(_root);
  }

  Barrels() {
    // Filled before Build, which injects a pointer to this member and initialises the systems.
    config = _content->GetAsset<Data::GameConfig>("config/game");
    Build<Enemies::BarrelFallProcessing, Enemies::AddBarrelOnLoseProcessing, Enemies::BuyBarrelProcessing>();
  }

  // The play screen's barrel shop panel, initialised as the screen core does.
  Enemies::BarrelShopUI& Shop() {
    // Every call makes another screen, so a test keeps the returned reference instead of calling
    // again.
    Engine::GameObject& screen = Engine::Instantiate(*Engine::Templates::Find("templates/screens/gameplay"));
    Enemies::BarrelShopUI& shop = *screen.GetComponentInChildren<Enemies::BarrelShopUI>();
    shop.Init(world, world.NewEntity());
    return shop;
  }
  static bool Active(const Enemies::BuyBarrelButton& button) { return button.GetButton()->IsEnabled(); }
  // Runs the button's listeners directly, with no pointer input; the purchase itself waits for the
  // next Frame().
  static void Click(const Enemies::BuyBarrelButton& button) { button.GetButton()->OnClick().Invoke(); }

  // The level entity with one wall (the copy is returned).
  Flow::Wall& MakeLevel() {
    Engine::GameObject& copy = Engine::Instantiate(*Engine::Templates::Find("templates/wall"));
    Flow::Wall& wall = *copy.GetComponent<Flow::Wall>();
    world.GetPool<Flow::Level>().Add(world.NewEntity()).Walls = {&wall};
    return wall;
  }
  // Gives the first barrel entity found, or NullEntity when nothing has been bought; the tests
  // using it have at most one.
  Entity BarrelEntity() {
    for (const Entity entity : world.Filter<Enemies::Barrel>().End()) return entity;
    return Engine::Ecs::NullEntity;
  }
  // The count lives in static player data and outlasts a test, which is why the base fixture sets
  // it to 0 at both ends.
  static int Bought() { return Data::PlayerDataSerializer::GetBarrelsBought(); }

 private:
  static inline fs::path _root;
  static inline std::unique_ptr<Engine::Content::Loader> _content;
};

// No level is made here, so the active buttons follow from the bought count alone: 3 buttons less
// 1 bought leaves the first two.
TEST_F(Barrels, ShopActivatesAButtonPerBarrelLeftToBuy) {
  SetBarrelsBought(1);
  Enemies::BarrelShopUI& shop = Shop();
  const auto& buttons = shop.GetButtons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_TRUE(Active(*buttons[0]));
  EXPECT_TRUE(Active(*buttons[1]));
  EXPECT_FALSE(Active(*buttons[2]));
  SetBarrelsBought(3);
  // The panel is shown again so that it takes in the new count; with 3 of 3 bought, even the first
  // button is off.
  shop.OnShow();
  EXPECT_FALSE(Active(*buttons[0]));
}

TEST_F(Barrels, TwoClicksInOneFrameBuyOneBarrelAndPayOnce) {
  Flow::Wall& wall = MakeLevel();
  wallets.Player().SetAmount(1000);
  Enemies::BarrelShopUI& shop = Shop();
  Click(*shop.GetButtons()[0]);
  Click(*shop.GetButtons()[1]);
  Frame();
  // Two clicks but one payment: 1000 - 150 = 850.
  EXPECT_EQ(wallets.Player().Amount(), 1000 - Cost);
  EXPECT_EQ(Bought(), 1);
  EXPECT_EQ(Count<Enemies::Barrel>(), 1);
  EXPECT_TRUE(wall.GetBarrels()[0]->IsActiveSelf());
  EXPECT_FALSE(wall.GetBarrels()[1]->IsActiveSelf());
  EXPECT_FALSE(Active(*shop.GetButtons()[0])) << "both clicked buttons complete";
  EXPECT_FALSE(Active(*shop.GetButtons()[1]));
}

TEST_F(Barrels, WithoutEnoughCoinsNothingIsBought) {
  Flow::Wall& wall = MakeLevel();
  // One coin short, 149 against 150, to pin the boundary from below; the drop test pays with
  // exactly 150 and pins it from above.
  wallets.Player().SetAmount(Cost - 1);
  Enemies::BarrelShopUI& shop = Shop();
  Click(*shop.GetButtons()[0]);
  Frame();
  EXPECT_EQ(wallets.Player().Amount(), Cost - 1);
  EXPECT_EQ(Bought(), 0);
  EXPECT_FALSE(wall.GetBarrels()[0]->IsActiveSelf());
  EXPECT_TRUE(Active(*shop.GetButtons()[0]));
}

TEST_F(Barrels, ASlotWhoseObjectIsGoneIsPassedOver) {
  Flow::Wall& wall = MakeLevel();
  // Destroyed at once, so the wall's list still has three entries but the first refers to a dead
  // object when the purchase looks for a free slot.
  Engine::DestroyImmediate(wall.GetBarrels()[0].Get());
  wallets.Player().SetAmount(1000);
  Enemies::BarrelShopUI& shop = Shop();
  Click(*shop.GetButtons()[0]);
  Frame();
  EXPECT_TRUE(wall.GetBarrels()[1]->IsActiveSelf());
  EXPECT_EQ(Bought(), 1);
}

TEST_F(Barrels, ADroppedBarrelRollsAwayAndKillsWhatItTouches) {
  StartPlay();
  Flow::Wall& wall = MakeLevel();
  wallets.Player().SetAmount(Cost);
  Click(*Shop().GetButtons()[0]);
  Frame();
  const Entity barrel = BarrelEntity();
  ASSERT_NE(barrel, Engine::Ecs::NullEntity);
  Engine::Transform& transform = wall.GetBarrels()[0]->GetTransform();
  const glm::vec3 fallPoint = world.GetPool<Enemies::Barrel>().Get(barrel).FallPoint;
  // The wall here is not turned, so the barrel rolls along -z from its fall point.
  const Entity enemy = MakeEnemy({fallPoint.x, 0.5f, fallPoint.z - 6.0f});

  // Stands in for the hold timer, which is not among the systems built here.
  world.GetPool<Enemies::PlayerInteractedSignal>().Add(barrel);
  Frame();
  EXPECT_EQ(Bought(), 0) << "the count drops at once, before the barrel lands";
  float hit = 0.0f;
  // The systems are left out of this loop: the hit comes from the engine frame alone, and must be
  // read before endFrame removes the signal. The wait is capped at 100 frames of 0.02 s, or 2 s.
  for (int i = 0; i < 100 && hit == 0.0f; ++i) {
    Tweens();
    if (Has<Hero::HittedSignal>(enemy)) hit = world.GetPool<Hero::HittedSignal>().Get(enemy).Damage;
    endFrame.Run();
  }
  EXPECT_EQ(hit, Enemies::KillEnemyOnTouch::Damage);
  // Long enough for the whole roll: 80 steps of 0.05 s take 4 s.
  Seconds(5.0f);
  EXPECT_NEAR(transform.GetPosition().y, fallPoint.y, 1e-3f);
  EXPECT_NEAR(glm::length(transform.GetPosition() - fallPoint), 80.0f, 1e-2f) << "80 one-unit steps";
  EXPECT_FALSE(world.GetPool<Enemies::Barrel>().Get(barrel).KillBox->IsEnabled()) << "the roll has ended";
}

TEST_F(Barrels, StateButtonLossesOnOneLevelGiveUpToTwoFreeBarrels) {
  Modules::PlayerLevel::ProgressionInfo::CurrentLevel = 6;
  // Bought count after each loss in a row: the first gives nothing, the second and third one
  // barrel each, and the fourth no more.
  const int expected[] = {0, 1, 2, 2};
  for (const int bought : expected) {
    States::StateFactory::CreateState<States::RoundFailedState>(world);
    Frame();
    EXPECT_EQ(Bought(), bought);
  }
  Modules::PlayerLevel::ProgressionInfo::CurrentLevel = 7;
  // Cleared so that a barrel given for the first loss on level 7 would show as 1.
  SetBarrelsBought(0);
  States::StateFactory::CreateState<States::RoundFailedState>(world);
  Frame();
  EXPECT_EQ(Bought(), 0) << "the count starts again on a new level";
}

}  // namespace
}  // namespace FieldItemsTests
