// What the 3D pass draws: visible renderers with their world matrices and colours, material
// swaps, see-through and mirrored items, effects as primitives, outline rims, and renderers from
// content.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/fx/Effects.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"

namespace {

using Engine::GameObject;
using Engine::Render::DrawItem;
using Engine::Render::DrawList;
using Engine::Render::Material;
using Engine::Render::MeshRenderer;
using Engine::Render::PrimitiveType;

// Checks what the draw list gathers from a live scene: opaque, see-through and outline items, with
// their matrices, colours and level of detail. Tests build objects through the fixture, gather,
// and read the list, which is filled anew at each gathering, so a scene change shows only after
// the next one. Effects also need the runtime to run frames in between. The content test stands
// outside the fixture, because it loads its files before it makes a runtime, and it clears the
// shared state itself.
class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    runtime = std::make_unique<Engine::Runtime>();
    Engine::Fx::InstallEffects(*runtime);
  }
  void TearDown() override { runtime.reset(); }

  // With no parent the object becomes a root of the active scene. The colour is the renderer's
  // own, which a material set later overrides.
  MeshRenderer& Renderer(const char* name, PrimitiveType primitive, glm::vec4 color, GameObject* parent = nullptr) {
    GameObject& object = parent != nullptr ? Engine::CreateChild(parent->GetTransform(), name)
                                           : Engine::SceneManager::GetActiveScene().CreateRoot(name);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetPrimitive(primitive);
    renderer.SetColor(color);
    return renderer;
  }
  // Uses the default camera pose and gives no frame size, so round shapes come out fine. The
  // result is the fixture's own list, which tests go on reading directly until they gather again.
  const DrawList& Collect() {
    list.Collect(Engine::Render::CameraPose{});
    return list;
  }

  std::unique_ptr<Engine::Runtime> runtime;
  DrawList list;
};

TEST_F(DrawListTest, TakesVisibleRenderersWithTheirWorldMatricesAndColours) {
  MeshRenderer& wall = Renderer("Wall", PrimitiveType::Box, {0.6f, 0.5f, 0.4f, 1.0f});
  wall.GetTransform()->SetPosition({0, 2, 10});
  wall.GetTransform()->SetLocalScale({8, 4, 1});
  // Three renderers that must stay out, each for its own reason: a disabled component, an inactive
  // parent, and a detached object that is in no scene.
  MeshRenderer& hidden = Renderer("Hidden", PrimitiveType::Sphere, glm::vec4{1.0f});
  hidden.SetEnabled(false);
  GameObject& inactive = Engine::SceneManager::GetActiveScene().CreateRoot("Inactive");
  Renderer("UnderInactive", PrimitiveType::Sphere, glm::vec4{1.0f}, &inactive);
  inactive.SetActive(false);
  auto template_ = Engine::CreateDetached("Template");
  template_->AddComponent<MeshRenderer>();

  ASSERT_EQ(Collect().Opaque().size(), 1u);
  // Refers into the list's storage, so it is read only before the next gathering.
  const DrawItem& item = list.Opaque()[0];
  EXPECT_EQ(item.World, wall.GetTransform()->LocalToWorldMatrix());
  EXPECT_EQ(item.Color, glm::vec4(0.6f, 0.5f, 0.4f, 1.0f));
  EXPECT_EQ(item.Primitive, PrimitiveType::Box);
  EXPECT_FALSE(item.Mirrored);
  EXPECT_TRUE(list.Transparent().empty());

  hidden.SetEnabled(true);
  inactive.SetActive(true);
  // Wall, Hidden and the child of Inactive; the detached template still stays out.
  EXPECT_EQ(Collect().Opaque().size(), 3u);
  Engine::DestroyImmediate(hidden.GetGameObject());
  EXPECT_EQ(Collect().Opaque().size(), 2u);
}

TEST_F(DrawListTest, MaterialsSwapAndSeeThroughOnesAreDrawnApart) {
  // The renderer is handed pointers to these locals, and an edit to a material shows at the next
  // gathering without setting it again, as the alpha change below relies on. The last swap, to
  // null, lets go of them before they leave scope.
  Material normal, frozen, ghost;
  normal.Color = {0.8f, 0.2f, 0.2f, 1.0f};
  frozen.Color = {0.6f, 0.8f, 1.0f, 1.0f};
  ghost.Color = {1.0f, 1.0f, 1.0f, 0.5f};
  MeshRenderer& enemy = Renderer("Enemy", PrimitiveType::Capsule, {0, 0, 0, 1});
  enemy.SetMaterial(&normal);
  EXPECT_EQ(Collect().Opaque()[0].Color, normal.Color);
  enemy.SetMaterial(&frozen);
  EXPECT_EQ(Collect().Opaque()[0].Color, frozen.Color);
  enemy.SetMaterial(&ghost);
  // An alpha of 0.5 moves the item from the opaque list to the see-through one; it must not appear
  // in both.
  ASSERT_EQ(Collect().Transparent().size(), 1u);
  EXPECT_TRUE(list.Opaque().empty());
  ghost.Color.a = 0.0f;  // faded out entirely: nothing to draw
  EXPECT_EQ(Collect().Size(), 0u);
  enemy.SetMaterial(nullptr);
  // Without a material the renderer's own black returns, so the swaps did not overwrite it.
  EXPECT_EQ(Collect().Opaque()[0].Color, glm::vec4(0, 0, 0, 1));

  // A negative scale on one axis reverses the winding of the triangles, so culling would keep the
  // wrong sides if the item were not marked.
  enemy.GetTransform()->SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(Collect().Opaque()[0].Mirrored);
}

TEST_F(DrawListTest, PlayingParticlesAndTrailsShowAsPrimitives) {
  GameObject& burst = Engine::SceneManager::GetActiveScene().CreateRoot("Burst");
  auto& particles = burst.AddComponent<Engine::Fx::ParticleSystem>();
  particles.Loop = false;
  particles.Duration = 1.0f;
  // Added but not yet played, the effect gives no items.
  EXPECT_EQ(Collect().Size(), 0u);
  particles.StartColor = {0.2f, 0.9f, 0.3f, 1.0f};
  particles.Play();
  // A quarter of the way through the one-second effect, so sparks are alive and already fading;
  // hence they are looked for among the see-through items.
  runtime->Frame(0.25f);
  EXPECT_EQ(Collect().Size(), static_cast<std::size_t>(DrawList::SparkCount));
  // A copy, not a reference, so it does not depend on the list's storage. Alpha is left out of the
  // comparison because it changes as the spark fades.
  const DrawItem spark = Collect().Transparent().front();
  EXPECT_EQ(glm::vec3(spark.Color), glm::vec3(0.2f, 0.9f, 0.3f)) << "drawn in the effect's own colour, fading";

  GameObject& arrow = Engine::SceneManager::GetActiveScene().CreateRoot("Arrow");
  arrow.AddComponent<Engine::Fx::TrailRenderer>().MinVertexDistance = 0.01f;
  // Clears the sparks from the list, so that the final count is of trail segments alone.
  particles.Stop();
  for (int i = 0; i < 3; ++i) {
    arrow.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
    runtime->Frame(0.02f);
  }
  EXPECT_EQ(Collect().Transparent().size(), 2u);  // three points, two segments
}

TEST(MeshRendererContent, ReadsRenderersMaterialsAndSceneSettings) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::Render::RegisterRenderTypes();
  // The process id keeps test processes running at the same time apart, and the removal clears
  // what an earlier one with the same id may have left.
  const auto root = std::filesystem::temp_directory_path() / ("lf-render-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "materials");
  // The unnamed stream is destroyed at the end of the statement, which closes the file before the
  // loader reads it.
  std::ofstream(root / "materials/frost.json") << R"({"kind": "asset", "type": "Engine.Material",
      "fields": {"color": [0.5, 0.8, 1, 1]}})";
  std::ofstream(root / "level.json") << R"({"kind": "scene", "name": "Level", "buildIndex": 0, "objects": [
      {"name": "Look", "components": [{"type": "Engine.RenderSettings",
        "fields": {"fog": true, "fogColor": [0.2, 0.3, 0.4, 1], "fogEndDistance": 60}}]},
      {"name": "Ice", "position": [1, 0, 4], "components": [
        {"type": "Engine.MeshRenderer",
         "fields": {"primitive": "Cylinder", "material": {"asset": "materials/frost"}}}]},
      {"name": "Off", "components": [{"type": "Engine.MeshRenderer", "enabled": false}]}]})";
  // The settings are shared by the whole process; starting from a reset means the fog values read
  // below come from the level.
  Engine::Render::RenderSettings::Reset();
  {
    // Locals go in reverse order, so the list and the runtime end before the loader, and all three
    // before the material file is rewritten.
    Engine::Content::Loader loader(root);
    loader.LoadAll();
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::SceneManager::LoadScene("Level");
    runtime->Frame(1.0f / 60.0f);
    EXPECT_TRUE(Engine::Render::RenderSettings::GetFog());
    EXPECT_EQ(Engine::Render::RenderSettings::Current().FogEndDistance, 60.0f);
    DrawList list;
    list.Collect(Engine::Render::CameraPose{});
    // Ice alone: the renderer on Off is loaded as disabled. Asserted, because item 0 is read next.
    ASSERT_EQ(list.Opaque().size(), 1u);
    EXPECT_EQ(list.Opaque()[0].Primitive, PrimitiveType::Cylinder);
    EXPECT_EQ(list.Opaque()[0].Color, glm::vec4(0.5f, 0.8f, 1.0f, 1.0f));
    // Column 3 of the matrix holds the translation, here the position written in the scene file.
    EXPECT_EQ(glm::vec3(list.Opaque()[0].World[3]), glm::vec3(1, 0, 4));
  }

  // Replaces the good material with one whose field name is misspelt. Loading must throw and name
  // the place of the unknown key, not skip it and keep a default colour.
  std::ofstream(root / "materials/frost.json") << R"({"kind": "asset", "type": "Engine.Material",
      "fields": {"colour": [0.5, 0.8, 1, 1]}})";
  try {
    Engine::Content::Loader(root).LoadAll();
    ADD_FAILURE() << "loaded";
  } catch (const Engine::Content::ContentError& error) {
    EXPECT_EQ(error.Path(), "/fields/colour");
  }
  // Settings, templates and registered scenes outlive this test's objects, so they are cleared
  // here to keep them from later tests in the same process.
  Engine::Render::RenderSettings::Reset();
  Engine::Templates::Clear();
  Engine::SceneManager::ClearRegisteredScenes();
  std::filesystem::remove_all(root);
}

// An enabled outline draws every renderer on its object and below it once more, grown by the
// band's width on each side whatever the primitive's scale, in the outline colour; the band
// follows the dilate shift, and a disabled effect, hidden renderers or a shift of 0 add nothing.
TEST_F(DrawListTest, AnOutlineAddsAGrownRimOfEachRendererUnderIt) {
  MeshRenderer& trap = Renderer("Trap", PrimitiveType::Box, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  // Unequal scales tell a band of fixed width from one that is scaled: multiplying would widen the
  // 4.0 side eight times as much as the 0.5 side.
  trap.GetGameObject()->GetTransform().SetLocalScale({4.0f, 0.5f, 1.0f});
  Renderer("Blade", PrimitiveType::Cylinder, glm::vec4(1.0f), trap.GetGameObject());
  MeshRenderer& hidden = Renderer("Hidden", PrimitiveType::Sphere, glm::vec4(1.0f), trap.GetGameObject());
  hidden.SetEnabled(false);
  Renderer("Elsewhere", PrimitiveType::Box, glm::vec4(1.0f));
  auto& outline = trap.GetGameObject()->AddComponent<Engine::Render::OutlineEffect>();
  outline.OutlineColor = {1.0f, 0.8f, 0.0f, 1.0f};
  Collect();
  // Trap and Blade. Hidden is under the outline but disabled, and Elsewhere is not under it.
  ASSERT_EQ(list.Outlines().size(), 2u);
  // The width counts twice, once for each of two opposite sides. The box mesh is one unit wide, so
  // the length of a matrix column is the box's size along that axis.
  const float band = 2.0f * Engine::Render::OutlineEffect::MaxWidth;
  const DrawItem& rim = list.Outlines()[0];
  EXPECT_EQ(rim.Primitive, PrimitiveType::Box);
  EXPECT_EQ(rim.Color, outline.OutlineColor);
  EXPECT_NEAR(glm::length(glm::vec3(rim.World[0])), 4.0f + band, 1e-4f);
  EXPECT_NEAR(glm::length(glm::vec3(rim.World[1])), 0.5f + band, 1e-4f);
  EXPECT_EQ(glm::vec3(rim.World[3]), glm::vec3(0.0f)) << "grown about its centre";
  EXPECT_EQ(list.Outlines()[1].Primitive, PrimitiveType::Cylinder);
  EXPECT_EQ(list.Opaque().size(), 3u) << "the objects themselves draw as before";

  outline.FrontDilateShift = 0.5f;
  Collect();
  EXPECT_NEAR(glm::length(glm::vec3(list.Outlines()[0].World[0])), 4.0f + band * 0.5f, 1e-4f);
  outline.FrontDilateShift = 0.0f;
  Collect();
  EXPECT_TRUE(list.Outlines().empty());
  // Back to a full band, so that the empty list can only come from disabling the effect.
  outline.FrontDilateShift = 1.0f;
  outline.SetEnabled(false);
  Collect();
  EXPECT_TRUE(list.Outlines().empty());
}

// A frame 960 pixels tall under the default 60-degree camera at the origin: about 831 pixels per
// metre at one metre, so 48 pixels is 0.058 of the distance.
TEST_F(DrawListTest, RoundShapesSmallOnTheScreenAreDrawnCoarseAndTheirRimsAlike) {
  using Engine::Render::MeshDetail;
  struct Case {
    const char* Name;
    PrimitiveType Primitive;
    glm::vec3 Scale;
    float Distance;
    MeshDetail Expected;
  };
  // At 20 metres one metre covers about 42 pixels, under the limit of 48; at 10 metres it covers
  // 83. The tall capsule's 0.3 axis alone would give 12 pixels and a coarse shape, so its scale of
  // 2 has to decide.
  const Case cases[] = {
      {"near sphere", PrimitiveType::Sphere, glm::vec3{1.0f}, 10.0f, MeshDetail::Fine},
      {"far sphere", PrimitiveType::Sphere, glm::vec3{1.0f}, 20.0f, MeshDetail::Coarse},
      {"thin tall capsule, by its largest axis", PrimitiveType::Capsule, {0.3f, 2.0f, 0.3f}, 20.0f, MeshDetail::Fine},
      {"thin capsule", PrimitiveType::Capsule, {0.3f, 0.5f, 0.3f}, 20.0f, MeshDetail::Coarse},
  };
  for (const Case& c : cases) {
    MeshRenderer& renderer = Renderer(c.Name, c.Primitive, glm::vec4{1.0f});
    renderer.GetTransform()->SetPosition({0.0f, 0.0f, c.Distance});
    renderer.GetTransform()->SetLocalScale(c.Scale);
    list.Collect(Engine::Render::CameraPose{}, 960.0f);
    ASSERT_EQ(list.Opaque().size(), 1u) << c.Name;
    EXPECT_EQ(list.Opaque()[0].Detail, c.Expected) << c.Name;
    // Without a frame height there is no size in pixels to judge by, so even the far shapes stay
    // fine.
    list.Collect(Engine::Render::CameraPose{});
    EXPECT_EQ(list.Opaque()[0].Detail, MeshDetail::Fine) << c.Name << ", with no frame size given";
    // Removed at once, so that the next case again finds exactly one item in the list.
    Engine::DestroyImmediate(renderer.GetGameObject());
  }

  // 44 pixels as drawn, 58 once grown by the rim's band: the rim keeps its object's shape, so
  // that the band runs evenly round it.
  MeshRenderer& pulsing = Renderer("Pulsing", PrimitiveType::Sphere, glm::vec4{1.0f});
  pulsing.GetTransform()->SetPosition({0.0f, 0.0f, 15.0f});
  pulsing.GetTransform()->SetLocalScale(glm::vec3{0.8f});
  pulsing.GetGameObject()->AddComponent<Engine::Render::OutlineEffect>();
  list.Collect(Engine::Render::CameraPose{}, 960.0f);
  ASSERT_EQ(list.Outlines().size(), 1u);
  EXPECT_EQ(list.Opaque()[0].Detail, MeshDetail::Coarse);
  // Judged by its own 58 pixels the rim would pass the limit and come out fine.
  EXPECT_EQ(list.Outlines()[0].Detail, MeshDetail::Coarse);
}

}  // namespace
