// The hold timer of ladders and barrels: the hold time less the upgrade's decrease, a restart
// from the full time after leaving, and one signal only. The items are content templates of the
// tests' own, so the listener is set up as the editor would set it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/content/Loader.h"
#include "engine/core/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "framework/container/SceneContainer.h"
#include "game/data/PlayerTypes.h"
#include "game/battlefield/PlayerInteractedListener.h"
#include "tests/game/field_items_Fixture.h"

namespace FieldItemsTests {
namespace {

namespace fs = std::filesystem;
using Listener = Enemies::PlayerInteractedListener;

// Builds the content file of one item. `type` goes into `_type`, which is what sets a ladder apart
// from a barrel here; the rest is shared. `_fill` names the bar by its path from the root, so
// renaming "Item" or "Fill" means changing "Item/Fill" too.
std::string ItemTemplate(const char* type) {
  return std::string(R"({"kind": "template", "root": {"name": "Item", "children": [
    {"name": "Fill", "components": [{"type": "Engine.UI.RectTransform"},
                                    {"type": "Engine.UI.Image", "fields": {"fillAmount": 0}}]}],
    "components": [{"type": "Modules.QX.Enemies.PlayerInteractedListener", "fields": {
      "_type": ")") + type + R"(", "_config": {"asset": "config/game"},
      "_playerBonuses": {"asset": "config/player_bonuses"},
      "_fill": {"object": "Item/Fill", "component": "Engine.UI.Image"}}}]}})";
}

class HoldToActivate : public FieldItems {
 protected:
  // Runs once for the suite. The files have to be on disk and the game types registered before
  // LoadAll, since the JSON names those types and Spawn later finds the templates by path.
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "lf-field-hold-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a mutable string, and each run gets
    // a directory of its own.
    _root = mkdtemp(pattern.data());
    fs::create_directories(_root / "config");
    fs::create_directories(_root / "templates");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the loader reads it.
    std::ofstream(_root / "config/game.json") << R"({"kind": "asset", "type": "Modules.QX.Data.GameConfig",
      "fields": {"LadderStayToActivate": 1.0, "BarrelStayToActivate": 2.0}})";
    // Level 1 takes the first entry and level 2 the second, while level 0 is expected to take the
    // first as well. The 5.0 exceeds both hold times, so the last entry pushes the result below
    // zero.
    std::ofstream(_root / "config/player_bonuses.json") << R"({"kind": "asset",
      "type": "Modules.QX.Data.PlayerBonusesConfig", "fields": {"ItemActivateTimeDecreaser": [0.2, 0.4, 5.0]}})";
    std::ofstream(_root / "templates/ladder_item.json") << ItemTemplate("Ladder");
    std::ofstream(_root / "templates/barrel_item.json") << ItemTemplate("Barrel");
    Modules::QX::RegisterGameTypes();
    _content = std::make_unique<Engine::Content::Loader>(_root);
    _content->LoadAll();
  }
  // The template registry outlives the suite unless cleared, and would leave these items to
  // whatever suite runs next in the process.
  static void TearDownTestSuite() {
    _content.reset();
    Engine::Templates::Clear();
    fs::remove_all(_root);
  }

  // Build gets no systems: the timer is expected to advance with the engine frame alone.
  HoldToActivate() {
    _sceneContainer->Awake();
    _sceneContainer->Bind<Data::PlayerUpgrades>(&upgrades);
    Build<>();
  }

  void SetUpgradeLevel(int level) { upgrades.BonusLevels[Data::PlayerUpgradeType::DecreasesActiveItemActivation] = level; }

  // A copy of the item's template spawned on an entity: the listener learns its entity.
  Listener& Spawn(const char* path) {
    // Works on a copy, so one test's timer and bar leave the template as it was for the next.
    // `item` and `fill` follow the latest spawn, so a test handles one item at a time.
    Engine::GameObject& copy = Engine::Instantiate(*Engine::Templates::Find(path));
    item = Link(copy);
    Listener& listener = *copy.GetComponent<Listener>();
    listener.EntityInit(item, world, true);
    fill = copy.GetTransform().Find("Fill")->GetGameObject().GetComponent<Engine::UI::Image>();
    return listener;
  }
  // Calls the trigger callback directly, so the hero's collider need not overlap the item.
  void Enter(Listener& listener) { listener.OnTriggerEnter(*hero); }
  void Leave(Listener& listener) { listener.OnTriggerExit(*hero); }
  // Frames until the item's entity carries the signal between frames; -1 when it never does.
  int FramesUntilSignal(int maxFrames) {
    // Counts from 1, so a signal raised in the first frame gives 1. A signal left over from before
    // the call would give 1 too.
    for (int i = 1; i <= maxFrames; ++i) {
      runtime->Frame(Delta);
      if (Has<Enemies::PlayerInteractedSignal>(item)) return i;
    }
    return -1;
  }

  // Initialised after the base fixture and before the constructor body, so the scene that Object
  // needs is already there.
  Engine::SphereCollider* hero = &Object("Hero").AddComponent<Engine::SphereCollider>();
  Engine::UI::Image* fill = nullptr;
  Entity item = Engine::Ecs::NullEntity;

 private:
  std::unique_ptr<Modules::Container::SceneContainer> _sceneContainer =
      std::make_unique<Modules::Container::SceneContainer>();
  static inline fs::path _root;
  static inline std::unique_ptr<Engine::Content::Loader> _content;
};

struct HoldCase {
  const char* Name;
  const char* Template;
  int UpgradeLevel;
  int Frames;  // hold time / 0.02 s
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one in FieldItems.
class HoldTime : public HoldToActivate, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTime, IsTheBaseTimeLessTheUpgradesDecrease) {
  const HoldCase& c = GetParam();
  SetUpgradeLevel(c.UpgradeLevel);
  Listener& listener = Spawn(c.Template);
  Enter(listener);
  // Within a frame: the frame deltas add up in floats.
  EXPECT_NEAR(FramesUntilSignal(200), c.Frames, 1);
  EXPECT_FALSE(listener.IsEnabled()) << "the timer switches itself off once it has signalled";
}

// At 0.02 s a frame, 0.8 s is 40 frames, 0.6 s is 30 and 1.8 s is 90. The last two cases end below
// zero (1.0 - 5.0 and 2.0 - 5.0) and signal in the first frame. A timer that never fires returns
// -1, which is 2 away from 1 and so fails the tolerance of one frame.
INSTANTIATE_TEST_SUITE_P(
    Items, HoldTime,
    ::testing::Values(HoldCase{"LadderWithoutUpgrade", "templates/ladder_item", 0, 40},  // 1.0 - 0.2
                      HoldCase{"LadderAtLevelTwo", "templates/ladder_item", 2, 30},      // 1.0 - 0.4
                      HoldCase{"BarrelAtLevelOne", "templates/barrel_item", 1, 90},      // 2.0 - 0.2
                      HoldCase{"LevelBeyondTheTableReadsTheLast", "templates/ladder_item", 7, 1},
                      HoldCase{"DecreaseAboveTheBaseTimeSignalsAtOnce", "templates/barrel_item", 3, 1}),
    [](const ::testing::TestParamInfo<HoldCase>& p) { return std::string(p.param.Name); });

TEST_F(HoldToActivate, LeavingEmptiesTheBarAndEnteringAgainNeedsTheFullTime) {
  Listener& listener = Spawn("templates/ladder_item");  // 0.8 s
  Enter(listener);
  ASSERT_EQ(FramesUntilSignal(35), -1);  // 0.7 s held
  EXPECT_NEAR(fill->GetFillAmount(), 0.7f / 0.8f, 1e-3f);
  // Leaving empties the bar but keeps the 0.1 s remaining; the time is refilled on entering.
  // Without that refill the second hold would signal after about 5 frames instead of 40.
  Leave(listener);
  EXPECT_EQ(fill->GetFillAmount(), 0.0f);
  runtime->Frame(Delta);
  EXPECT_NEAR(listener.GetRemainingTime(), 0.8f - 0.7f, 1e-4f) << "no count while nobody stands in it";

  Enter(listener);
  EXPECT_NEAR(FramesUntilSignal(100), 40, 1);
}

TEST_F(HoldToActivate, SignalsOnceOnly) {
  Listener& listener = Spawn("templates/ladder_item");
  Enter(listener);
  ASSERT_GT(FramesUntilSignal(100), 0);
  // The signal has to go by hand, or the second count would find the old one in its first frame.
  // The 100 frames after it are well over the 40 that a restarted timer would need.
  world.GetPool<Enemies::PlayerInteractedSignal>().Del(item);
  Leave(listener);
  Enter(listener);
  EXPECT_EQ(FramesUntilSignal(100), -1);
}

}  // namespace
}  // namespace FieldItemsTests
