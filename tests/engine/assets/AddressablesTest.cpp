// Address-key loads: timed in frames, never done in the frame they are asked in, an unknown key
// failing with one error, and handles that share one load.
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

namespace {

using Engine::Assets::AsyncOperationHandle;
using Engine::Assets::AsyncOperationStatus;
namespace Addressables = Engine::Assets::Addressables;

// Drives handle-based loads frame by frame against a template store that holds one level. A load
// is asked for, Frames steps the runtime, and the handle is read on both sides of the frame in
// which it completes, LoadFrames steps after the request. The handle's result is compared with the
// level pointer, which the store owns and the fixture only remembers.
class AddressablesTest : public ::testing::Test {
 protected:
  AddressablesTest() {
    Engine::Log::SetConsoleEnabled(false);
    level = &Engine::Templates::Register("levels/level_01", Engine::CreateDetached("Level"));
    runtime.Frame(kDelta);
  }
  ~AddressablesTest() override {
    // Runs while the runtime member is still alive, since members are destroyed after this body.
    // Clearing also keeps a level from reaching the next test, as the store is reached through
    // static calls.
    Engine::Templates::Clear();
    Engine::Log::SetConsoleEnabled(true);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(kDelta);
  }

  static constexpr float kDelta = 1.0f / 60.0f;
  Engine::Runtime runtime;
  Engine::GameObject* level = nullptr;
};

TEST_F(AddressablesTest, ATemplateKeyLoadsItsTemplateAFewFramesLater) {
  AsyncOperationHandle handle = Addressables::LoadAssetAsync("levels/level_01");
  // Below zero, so that a first reading of 0 still counts as progress.
  float lastPercent = -1.0f;
  // Each pass checks before it steps: the last check sees LoadFrames - 1 frames gone, and the step
  // after it completes the load.
  for (int frame = 0; frame < Addressables::LoadFrames; ++frame) {
    EXPECT_FALSE(handle.IsDone()) << "frame " << frame;
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_GT(handle.PercentComplete(), lastPercent);
    EXPECT_LT(handle.PercentComplete(), 1.0f);
    lastPercent = handle.PercentComplete();
    Frames(1);
  }
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(handle.PercentComplete(), 1.0f);
  EXPECT_EQ(handle.Result(), level);
  EXPECT_EQ(handle.Key(), "levels/level_01");
}

TEST_F(AddressablesTest, AnUnknownKeyFailsTheHandleWithOneError) {
  const int errorsBefore = Engine::Log::ErrorCount();
  AsyncOperationHandle handle = Addressables::LoadAssetAsync("levels/nowhere");
  // One frame short of completion, where neither the status nor the log may give the failure away.
  Frames(Addressables::LoadFrames - 1);
  EXPECT_FALSE(handle.IsDone()) << "a failure arrives as late as a success would";
  EXPECT_EQ(Engine::Log::ErrorCount(), errorsBefore);

  Frames(1);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(handle.PercentComplete(), 1.0f);
  EXPECT_EQ(handle.Result(), nullptr);
  // Further frames and reads must leave the failure as it is, with the error count still one above
  // the start.
  Frames(2);
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(Engine::Log::ErrorCount(), errorsBefore + 1) << "reading a failed handle again logs nothing more";
}

TEST_F(AddressablesTest, CopiesShareTheLoadAndReleasingOneReleasesAll) {
  AsyncOperationHandle handle = Addressables::LoadAssetAsync("levels/level_01");
  AsyncOperationHandle copy = handle;
  Frames(Addressables::LoadFrames);
  EXPECT_EQ(copy.Result(), level);

  Addressables::Release(handle);
  // The release went through one handle only, yet both must read as invalid, because copies refer
  // to the same load.
  for (const AsyncOperationHandle* h : {&handle, &copy}) {
    EXPECT_FALSE(h->IsValid());
    EXPECT_FALSE(h->IsDone());
    EXPECT_EQ(h->Result(), nullptr);
  }
  EXPECT_EQ(Engine::Templates::Find("levels/level_01"), level) << "the store still owns the template";
  copy.Release();  // a second release is harmless
}

TEST_F(AddressablesTest, ADefaultHandleIsInvalidAndNeverCompletes) {
  AsyncOperationHandle handle;
  // One frame more than a real load takes, so a handle that could complete would have done so.
  Frames(Addressables::LoadFrames + 1);
  EXPECT_FALSE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(handle.PercentComplete(), 0.0f);
  EXPECT_TRUE(handle.Key().empty());
  handle.Release();
}

TEST_F(AddressablesTest, AReplacedTemplateReadsAsGone) {
  AsyncOperationHandle handle = Addressables::LoadAssetAsync("levels/level_01");
  Frames(Addressables::LoadFrames);
  ASSERT_EQ(handle.Result(), level);
  // Registering under the same key replaces the level, so the finished handle must lose its result
  // and not pick up the new template.
  Engine::Templates::Register("levels/level_01", Engine::CreateDetached("Level v2"));
  EXPECT_EQ(handle.Result(), nullptr) << "a weak result never dangles";
}

}  // namespace
