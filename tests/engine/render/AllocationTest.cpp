// The renderer's CPU side of a steady frame allocates nothing once its buffers have grown: the
// camera rig, gathering the scene (renderers, sparks, trails) and gathering the UI (images,
// fills, labels with mark-up and changing numbers).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/Effects.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/CameraRig.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiCollector.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/AllocationCounter.h"

namespace {

using Engine::GameObject;

// Counts what gathering a frame allocates once the buffers have grown, and expects zero. The test
// fills one scene with capsules, a trail, sparks, two cameras and a small canvas, then repeats one
// lambda that changes the content, runs the runtime and reads the allocation count on both sides
// of the gathering. Unmeasured frames come first to let the buffers grow; sixty measured ones
// follow, with a camera change among them.
TEST(RenderAllocation, SteadyFramesGatherTheSceneAndTheUiWithoutAllocating) {
  if (!std::filesystem::exists(Engine::Render::DefaultFontPath)) GTEST_SKIP() << "DejaVu Sans is not installed";
  Engine::Log::SetConsoleEnabled(false);
  Engine::Render::Font font;
  std::string error;
  ASSERT_TRUE(font.Load(Engine::Render::DefaultFontPath, error)) << error;
  auto runtime = std::make_unique<Engine::Runtime>();
  Engine::UI::InstallUi(*runtime);
  Engine::Fx::InstallEffects(*runtime);
  Engine::Scene& scene = Engine::SceneManager::GetActiveScene();

  for (int i = 0; i < 50; ++i) {
    GameObject& enemy = scene.CreateRoot("Enemy");
    enemy.GetTransform().SetPosition({static_cast<float>(i), 0, 10});
    enemy.AddComponent<Engine::Render::MeshRenderer>().SetPrimitive(Engine::Render::PrimitiveType::Capsule);
  }
  GameObject& arrow = scene.CreateRoot("Arrow");
  // The arrow moves a whole unit per frame, far past this spacing, so the trail keeps changing
  // while it is measured.
  arrow.AddComponent<Engine::Fx::TrailRenderer>().MinVertexDistance = 0.01f;
  auto& sparks = scene.CreateRoot("Hit").AddComponent<Engine::Fx::ParticleSystem>();
  sparks.Play();
  auto& play = scene.CreateRoot("Play").AddComponent<Engine::Render::VirtualCamera>();
  scene.CreateRoot("Lobby").AddComponent<Engine::Render::VirtualCamera>();  // live first: enabled last

  GameObject& canvas = scene.CreateRoot("Canvas");
  canvas.AddComponent<Engine::UI::RectTransform>();
  canvas.AddComponent<Engine::UI::Canvas>();
  auto& timer = Engine::CreateChild(canvas.GetTransform(), "Timer").AddComponent<Engine::UI::Image>();
  timer.SetType(Engine::UI::ImageType::Filled);
  auto& label = Engine::CreateChild(canvas.GetTransform(), "Gold").AddComponent<Engine::UI::Label>();
  label.GetGameObject()->AddComponent<Engine::UI::RectTransform>().SetSizeDelta({600, 200});

  Engine::Render::CameraRig rig;
  Engine::Render::DrawList list;
  Engine::Render::UiCollector collector;
  Engine::Render::UiBatch batch;
  const auto frame = [&](int i) {
    arrow.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
    timer.SetFillAmount(static_cast<float>(i % 10) / 10.0f);
    label.SetText("Gold <color=#ffcc00>{0}</color>\nwave {1}", 1000 + i, i % 10);
    runtime->Frame(1.0f / 60.0f);
    // Read after the runtime's frame, so that what the simulation and the text change allocate
    // stays out of the sum.
    const long before = Lanternfold::Testing::AllocationCount();
    list.Collect(rig.Update(1.0f / 60.0f));
    collector.Collect(batch, font);
    return Lanternfold::Testing::AllocationCount() - before;
  };
  // Nine digits for both numbers, where the frames below reach at most 1079 and 9, so later texts
  // are shorter than this one.
  label.SetText("Gold <color=#ffcc00>{0}</color>\nwave {1}", 123456789, 123456789);  // grows the buffers
  for (int i = 0; i < 80; ++i) frame(i);

  long allocated = 0;
  for (int i = 0; i < 60; ++i) {
    // Lobby is live here, so this changes nothing on view; it lets Play be enabled last at frame
    // 20, which puts the blend inside the measured frames.
    if (i == 10) play.SetEnabled(false);
    if (i == 20) play.SetEnabled(true);  // enabled last, Play is live: a blend
    allocated += frame(i);
  }
  EXPECT_EQ(allocated, 0);
  // Guards against a zero earned by gathering nothing: the capsules give at most 50 items, so a
  // trail or spark item must be there too.
  EXPECT_GT(list.Size(), 50u);
  EXPECT_GT(batch.TriangleCount(), 10u);
  runtime.reset();
}

}  // namespace
