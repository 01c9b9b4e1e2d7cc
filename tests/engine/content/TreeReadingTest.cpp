// Templates and scenes read from content: object values, components, references between the
// objects of one file, scene builders that make the objects when the scene loads, copies of
// templates made after the load, and templates placed inside others.
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "tests/engine/content/ContentFixture.h"

namespace ContentTests {
namespace {

using Engine::GameObject;
using Engine::Content::Loader;

// The hero's mover names its grandchild before the file reaches it, and the sidekick names the
// root: references resolve once the whole file's objects exist.
constexpr const char* HeroTemplate = R"({"kind": "template", "root": {
  "name": "Hero", "tag": "Player", "layer": 3,
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "Tests.Mover", "fields": {
    "_speed": 4.5, "_target": {"object": "Hero/Weapon/Tip"},
    "_buddy": {"object": "Hero/Sidekick"}, "_config": {"asset": "config/hero"}}}],
  "children": [
    {"name": "Weapon", "active": false, "children": [{"name": "Tip", "components": [{"type": "Tests.Marker"}]}]},
    {"name": "Sidekick", "components": [{"type": "Tests.Mover", "enabled": false, "fields": {
      "_speed": 2, "_buddy": {"object": "Hero", "component": "Tests.Mover"}}}]}
  ]}})";

// Goes to config/hero.json in each test below, because the hero template and the arena scene both
// refer to "config/hero" and a dangling reference would stop the load.
constexpr const char* HeroConfig =
    R"({"kind": "asset", "type": "Tests.TuningConfig", "fields": {"_count": 1}})";

// The Spawner refers to a door under a later root, so its reference can only resolve across roots.
// There are two Markers but one sits on an inactive object, so a wake count of 1 is right and 2
// would mean the inactive one woke too.
constexpr const char* ArenaScene = R"({"kind": "scene", "name": "Arena", "buildIndex": 0, "objects": [
  {"name": "Spawner", "components": [{"type": "Tests.Mover", "fields": {
    "_speed": 7, "_target": {"object": "Gate/Door"}, "_config": {"asset": "config/hero"}}}]},
  {"name": "Gate", "children": [{"name": "Door", "components": [{"type": "Tests.Marker"}]}]},
  {"name": "Hidden", "active": false, "components": [{"type": "Tests.Marker"}]}
]})";

// Children are counted from 0 in file order. The result is dereferenced without a check, so index
// must be below the parent's child count.
GameObject& ChildAt(GameObject& parent, int index) {
  return parent.GetTransform().GetChild(index)->GetGameObject();
}

// Reads the hero template and inspects the stored object itself, without a running scene or a
// copy.
TEST_F(ContentTest, TemplateKeepsObjectValuesAndInternalReferences) {
  Write("templates/hero.json", HeroTemplate);
  Write("config/hero.json", HeroConfig);
  Loader loader(Root);
  loader.LoadAll();

  GameObject* hero = Engine::Templates::Find("templates/hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->GetName(), "Hero");
  EXPECT_EQ(hero->GetTag(), "Player");
  EXPECT_EQ(hero->GetLayer(), 3);
  const Engine::Transform& transform = hero->GetTransform();
  EXPECT_EQ(transform.GetLocalPosition(), glm::vec3(1, 2, 3));
  // The dot product of two unit quaternions is 1 when they are equal, which leaves room for
  // rounding that an exact comparison would not.
  EXPECT_NEAR(glm::dot(transform.GetLocalRotation(), Engine::Math::Euler({0, 90, 0})), 1.0f, 1e-5f);
  EXPECT_EQ(transform.GetLocalScale(), glm::vec3(2, 2, 2));
  // An ASSERT, because the ChildAt calls below would reach past the end if a child were missing.
  ASSERT_EQ(transform.GetChildCount(), 2);
  GameObject& weapon = ChildAt(*hero, 0);
  GameObject& tip = ChildAt(weapon, 0);
  GameObject& sidekick = ChildAt(*hero, 1);
  EXPECT_FALSE(weapon.IsActiveSelf());
  // IsActiveSelf reports the object's own flag, so the tip stays true although its parent, the
  // weapon, is inactive.
  EXPECT_TRUE(tip.IsActiveSelf());

  auto* mover = hero->GetComponent<Mover>();
  auto* sidekickMover = sidekick.GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  ASSERT_NE(sidekickMover, nullptr);
  EXPECT_FLOAT_EQ(mover->Speed, 4.5f);
  EXPECT_EQ(mover->Target.Get(), &tip);
  // The file names only the object "Hero/Sidekick". The field holds a Mover, so the reference
  // settles on that object's Mover.
  EXPECT_EQ(mover->Buddy.Get(), sidekickMover);
  EXPECT_EQ(mover->Config.Get(), loader.FindAsset("config/hero"));
  // The way back names the component outright. With the line above it, the two movers form a
  // cycle, which must resolve whichever is read first.
  EXPECT_EQ(sidekickMover->Buddy.Get(), mover);
  EXPECT_FALSE(sidekickMover->IsEnabled());
  EXPECT_NE(tip.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(Marker::AwakeCount, 0);  // templates never wake
}

// Follows a scene from file to registered builder to live objects, and then loads it again to show
// that the builder can be reused.
TEST_F(ContentTest, SceneIsRegisteredAndBuiltWhenLoaded) {
  Write("scenes/arena.json", ArenaScene);
  Write("config/hero.json", HeroConfig);
  Engine::Runtime runtime;
  Loader loader(Root);
  loader.LoadAll();
  EXPECT_EQ(Marker::AwakeCount, 0);  // the trial build at load time wakes nothing

  Engine::SceneManager::LoadScene("Arena");
  // A frame runs between the request and the checks, so they describe the scene after one update
  // and not straight after LoadScene.
  runtime.Frame(1.0f / 60.0f);

  Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
  EXPECT_EQ(scene.GetName(), "Arena");
  EXPECT_EQ(scene.GetBuildIndex(), 0);
  const auto& roots = scene.GetRootGameObjects();
  // Stops the test here if a root is missing, since the next lines index up to 2.
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0]->GetName(), "Spawner");
  EXPECT_EQ(roots[1]->GetName(), "Gate");
  EXPECT_FALSE(roots[2]->IsActiveSelf());
  auto* mover = roots[0]->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(mover->Speed, 7.0f);
  EXPECT_EQ(mover->Target.Get(), &ChildAt(*roots[1], 0));  // across roots of the scene
  EXPECT_EQ(mover->Config.Get(), loader.FindAsset("config/hero"));
  EXPECT_EQ(Marker::AwakeCount, 1);  // the door's; the hidden object sleeps until activated

  // Each load builds fresh objects from the same content.
  Engine::SceneManager::LoadScene(0);
  runtime.Frame(1.0f / 60.0f);
  // The counter is not reset between loads: one wake from the first door plus one from the new
  // door makes 2.
  EXPECT_EQ(Marker::AwakeCount, 2);
  // The active scene is fetched again, because the scene, roots and mover held above belong to the
  // first load.
  EXPECT_FLOAT_EQ(
      Engine::SceneManager::GetActiveScene().GetRootGameObjects()[0]->GetComponent<Mover>()->Speed, 7.0f);
}

// Copies the template while a scene is running. The arena itself contains no hero, so what is
// checked comes from the Instantiate call alone.
TEST_F(ContentTest, TemplateCopiedAfterLoadKeepsFieldValues) {
  Write("templates/hero.json", HeroTemplate);
  Write("config/hero.json", HeroConfig);
  Write("scenes/arena.json", ArenaScene);
  Engine::Runtime runtime;
  Loader loader(Root);
  loader.LoadAll();
  Engine::SceneManager::LoadScene("Arena");
  runtime.Frame(1.0f / 60.0f);

  const GameObject* original = Engine::Templates::Find("templates/hero");
  ASSERT_NE(original, nullptr);
  // Takes the template as const, so making a copy leaves the stored original as it was.
  GameObject& copy = Engine::Instantiate(*original);
  auto* mover = copy.GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(mover->Speed, 4.5f);
  EXPECT_EQ(mover->Target.Get(), &ChildAt(ChildAt(copy, 0), 0));  // the copy's own tip
  // The sidekick of the copy, not the template's: references inside the copied tree are moved over
  // to the copy.
  EXPECT_EQ(mover->Buddy.Get(), ChildAt(copy, 1).GetComponent<Mover>());
  EXPECT_EQ(mover->Config.Get(), loader.FindAsset("config/hero"));  // shared, not copied
  EXPECT_EQ(copy.GetTag(), "Player");
  EXPECT_EQ(copy.GetTransform().GetLocalScale(), glm::vec3(2, 2, 2));
}

// The arena's template places two heroes: a copy of the hero template's whole tree each, with
// its own name and pose, its references pointing into itself.
TEST_F(ContentTest, ATemplateInstanceIsACopyOfThatTemplateInItsPlace) {
  Write("templates/hero.json", HeroTemplate);
  Write("config/hero.json", HeroConfig);
  // Left overrides position and active, Right only the layer, so each shows which values come from
  // the instance and which from the template. Wall is an ordinary child between them, to catch
  // instances being added after the plain children.
  Write("templates/arena.json", R"({"kind": "template", "root": {"name": "Arena", "children": [
    {"name": "Left", "template": "templates/hero", "position": [-5, 0, 0], "active": false},
    {"name": "Wall"},
    {"name": "Right", "template": "templates/hero", "layer": 5}]}})");
  Loader loader(Root);
  loader.LoadAll();

  GameObject* arena = Engine::Templates::Find("templates/arena");
  ASSERT_NE(arena, nullptr);
  ASSERT_EQ(arena->GetTransform().GetChildCount(), 3);
  GameObject& left = ChildAt(*arena, 0);
  GameObject& right = ChildAt(*arena, 2);
  EXPECT_EQ(left.GetName(), "Left");
  EXPECT_EQ(ChildAt(*arena, 1).GetName(), "Wall") << "the instances keep their places";
  EXPECT_EQ(left.GetTransform().GetLocalPosition(), glm::vec3(-5, 0, 0)) << "overridden";
  EXPECT_EQ(left.GetTransform().GetLocalScale(), glm::vec3(2, 2, 2)) << "the template's";
  EXPECT_FALSE(left.IsActiveSelf());
  EXPECT_EQ(left.GetTag(), "Player");
  // Left gives no layer and keeps the template's 3, while Right replaces it with 5.
  EXPECT_EQ(left.GetLayer(), 3);
  EXPECT_EQ(right.GetLayer(), 5);
  EXPECT_TRUE(right.IsActiveSelf());
  // Right gives no position, so it keeps the template's. Left's override must not have leaked into
  // the shared template.
  EXPECT_EQ(right.GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));

  // Each expected target is looked up from the hero being checked, so a reference that still
  // points into the template or into the other copy fails.
  for (GameObject* hero : {&left, &right}) {
    auto* mover = hero->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->Speed, 4.5f);
    EXPECT_EQ(mover->Target.Get(), &ChildAt(ChildAt(*hero, 0), 0)) << "its own tip";
    EXPECT_EQ(mover->Buddy.Get(), ChildAt(*hero, 1).GetComponent<Mover>());
    // The cycle between the two movers has to close inside the same copy.
    EXPECT_EQ(ChildAt(*hero, 1).GetComponent<Mover>()->Buddy.Get(), mover);
    EXPECT_EQ(mover->Config.Get(), loader.FindAsset("config/hero"));
  }
  // Placing instances inside a template makes copies during the load, and these must not wake
  // either.
  EXPECT_EQ(Marker::AwakeCount, 0);
}

// The same placing as above, but at the root of a scene, where the copy becomes a live object.
TEST_F(ContentTest, ASceneMayPlaceATemplate) {
  Write("templates/hero.json", HeroTemplate);
  Write("config/hero.json", HeroConfig);
  // The name and position replace the template's "Hero" and [1, 2, 3]. The rest, including
  // components and children, comes from the template.
  Write("scenes/arena.json", R"({"kind": "scene", "name": "Arena", "buildIndex": 0, "objects": [
    {"name": "Player", "template": "templates/hero", "position": [0, 1, 0]}]})");
  Engine::Runtime runtime;
  Loader loader(Root);
  loader.LoadAll();
  Engine::SceneManager::LoadScene("Arena");
  runtime.Frame(1.0f / 60.0f);

  const auto& roots = Engine::SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->GetName(), "Player");
  EXPECT_EQ(roots[0]->GetTransform().GetLocalPosition(), glm::vec3(0, 1, 0));
  auto* mover = roots[0]->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  // The reference must lead to the tip under this scene's own player and not to the one in the
  // stored template.
  EXPECT_EQ(mover->Target.Get(), &ChildAt(ChildAt(*roots[0], 0), 0));
  EXPECT_EQ(Marker::AwakeCount, 0) << "the tip sits below the inactive weapon";
}

}  // namespace
}  // namespace ContentTests
