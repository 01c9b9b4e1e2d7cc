// Configuration assets read from content: every field kind, enums by name and number, nested
// structs and lists, references between assets and to templates, and the after-load step.
#include <glm/gtc/epsilon.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Templates.h"
#include "tests/engine/content/ContentFixture.h"

namespace ContentTests {
namespace {

using Engine::Content::Loader;

TEST_F(ContentTest, AssetReadsEveryFieldKind) {
  Write("config/tuning.json", R"({
    "kind": "asset", "type": "Tests.TuningConfig",
    "fields": {
      "_count": 3, "_flag": true, "_speed": 2.5, "_ratio": 4, "_title": "Wall",
      "_size": [1, 2], "_offset": [1, 2, 3], "_tint": [0.1, 0.2, 0.3, 1],
      "_facing": [0, 90, 0],
      "_kind": "Knight", "_fallback": 5,
      "_boss": {"Count": 1, "Kind": "Catapult"},
      "_levels": [4, 5, 6],
      "_waves": [{"Count": 10, "Delay": 0.5}, {"Count": 20, "Kind": 1}]
    }})");
  Write("config/label.json", R"({"kind": "asset", "type": "Tests.LabelConfig", "name": "Greeting"})");
  Loader loader(Root);
  loader.LoadAll();

  const auto& config = loader.GetAsset<TuningConfig>("config/tuning");
  EXPECT_EQ(config.GetName(), "tuning");  // the file name unless the file names it
  EXPECT_EQ(config.Count, 3);
  EXPECT_TRUE(config.Flag);
  EXPECT_FLOAT_EQ(config.Speed, 2.5f);
  EXPECT_DOUBLE_EQ(config.Ratio, 4.0);
  EXPECT_EQ(config.Title, "Wall");
  EXPECT_EQ(config.Size, glm::vec2(1, 2));
  EXPECT_EQ(config.Offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(config.Tint, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(config.Facing * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), 1e-5f)));
  EXPECT_EQ(config.Kind, UnitKind::Knight);
  EXPECT_EQ(config.Fallback, UnitKind::Catapult);
  EXPECT_EQ(config.Boss.Count, 1);
  EXPECT_EQ(config.Boss.Kind, UnitKind::Catapult);
  EXPECT_EQ(config.Levels, (std::vector<int>{4, 5, 6}));
  ASSERT_EQ(config.Waves.size(), 2u);
  EXPECT_EQ(config.Waves[0].Count, 10);
  EXPECT_FLOAT_EQ(config.Waves[0].Delay, 0.5f);
  EXPECT_EQ(config.Waves[0].Kind, UnitKind::Archer);  // optional, absent: keeps its default
  EXPECT_EQ(config.Waves[1].Kind, UnitKind::Knight);
  EXPECT_EQ(config.LevelSum, 15);  // OnAfterLoad saw the fields already read

  EXPECT_EQ(loader.GetAsset<LabelConfig>("config/label").GetName(), "Greeting");
  EXPECT_EQ(loader.FindAsset("config/missing"), nullptr);
  EXPECT_EQ(&Engine::Content::Assets(), &loader);
}

TEST_F(ContentTest, AssetReferencesReachAssetsAndTemplates) {
  // a and b point at each other: every asset exists before any field is read.
  Write("config/a.json", R"({"kind": "asset", "type": "Tests.TuningConfig", "fields": {
    "_count": 1, "_next": {"asset": "config/b"},
    "_prefab": {"template": "templates/hero"}, "_prefabMover": {"template": "templates/hero"}}})");
  Write("config/b.json", R"({"kind": "asset", "type": "Tests.TuningConfig", "fields": {
    "_count": 2, "_next": {"asset": "config/a"}, "_prefab": null,
    "_prefabMover": {"template": "templates/hero", "component": "Tests.Mover"}}})");
  Write("templates/hero.json", R"({"kind": "template", "root": {"name": "Hero",
    "components": [{"type": "Tests.Marker"}, {"type": "Tests.Mover", "fields": {"_speed": 1}}]}})");
  Loader loader(Root);
  loader.LoadAll();

  auto& a = loader.GetAsset<TuningConfig>("config/a");
  auto& b = loader.GetAsset<TuningConfig>("config/b");
  Engine::GameObject* hero = Engine::Templates::Find("templates/hero");
  ASSERT_NE(hero, nullptr);
  auto* heroMover = hero->GetComponent<Mover>();
  EXPECT_EQ(a.Next.Get(), &b);
  EXPECT_EQ(b.Next.Get(), &a);
  EXPECT_EQ(a.Prefab.Get(), hero);
  EXPECT_EQ(a.PrefabMover.Get(), heroMover);  // an object given for a component field: its first fit
  EXPECT_EQ(b.PrefabMover.Get(), heroMover);
  EXPECT_FALSE(b.Prefab.IsSet());
}

}  // namespace
}  // namespace ContentTests
