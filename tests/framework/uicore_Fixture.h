// Shared by the screen core's tests: a running scene with a UI root, a world whose main group
// holds the "UICore" group (built by its provider) followed by a probe that notes what the
// group left for the systems after it and by the end-of-frame group, and screen templates made
// in code. Probe switchers and parts write what they were asked to do into a journal.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/uicore/AUIEntity.h"
#include "framework/uicore/Components.h"
#include "framework/uicore/ECSUIScreen.h"
#include "framework/uicore/ScreenHistory.h"
#include "framework/uicore/ScreenRequest.h"
#include "framework/uicore/ScreensCollection.h"
#include "framework/uicore/UICoreSystemsProvider.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace UICoreTests {

using namespace Modules::UICore;
using Engine::Ecs::Entity;
using Engine::GameObject;

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Notes "<object>.show <position>" / "<object>.hide <position>" and passes on.
class ProbeSwitcher : public Engine::CloneComponent<ProbeSwitcher, AScreenSwitcher> {
 public:
  void Show(int current) override {
    Journal().push_back(GetGameObject()->GetName() + ".show " + std::to_string(current));
    ShowNext(current);
  }
  void Hide(int current) override {
    Journal().push_back(GetGameObject()->GetName() + ".hide " + std::to_string(current));
    HideNext(current);
  }
};

// Notes "<object>.init" with the screen entity it was given.
class PartProbe : public Engine::CloneComponent<PartProbe, AUIEntity> {
 public:
  void Init(Engine::Ecs::World& /*world*/, Entity screen) override {
    Screen = screen;
    Journal().push_back(GetGameObject()->GetName() + ".init");
  }
  Entity Screen = Engine::Ecs::NullEntity;
};

// After the "UICore" group in the same run: what it left for the systems that follow.
class AfterUICoreProbe : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override {
    _updates = &systems.GetWorld().Filter<UIUpdate>().End();
    _updated = &systems.GetWorld().Filter<ScreenUpdateTag>().End();
  }
  void Run(Engine::Ecs::Systems& /*systems*/) override {
    UIUpdates = _updates->GetEntitiesCount();
    ScreensUpdated = _updated->GetEntitiesCount();
  }
  int UIUpdates = 0;
  int ScreensUpdated = 0;

 private:
  Engine::Ecs::Filter* _updates = nullptr;
  Engine::Ecs::Filter* _updated = nullptr;
};

class ScreenCoreFixture : public ::testing::Test {
 protected:
  static constexpr float FrameDelta = 1.0f / 60.0f;

  void SetUp() override {
    Journal().clear();
    ScreenHistory::Clear();
    _previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view text) {
      if (level == Engine::Log::Level::Error) errors.emplace_back(text);
    });
    Engine::SceneManager::RegisterScene(0, "ScreenCore", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    runtime.Frame(FrameDelta);

    uiRoot = &Scene().CreateRoot("UIRoot");
    uiRoot->AddComponent<Engine::UI::RectTransform>();
    uiRoot->AddComponent<Engine::UI::Canvas>();
  }
  void TearDown() override {
    if (_main) _main->Destroy();
    Engine::Log::SetSink(_previousSink);
    Engine::SceneManager::ClearRegisteredScenes();
  }

  static Engine::Scene& Scene() { return Engine::SceneManager::GetActiveScene(); }

  // The main group as the bootstrap would build it with the screen core as its one provider.
  void BuildSystems() {
    _main = std::make_unique<Engine::Ecs::Systems>(world);
    auto endFrame = std::make_unique<Engine::Ecs::Systems>(world, "EndFrame");
    GameObject& holder = Scene().CreateRoot("UICoreSystemsProvider");
    auto& provider = holder.AddComponent<UICoreSystemsProvider>();
    provider.SetScreens(&collection, &uiRoot->GetTransform());
    group = provider.GetSystems(world, *endFrame, *_main).release();
    endFrameGroup = endFrame.get();
    _main->Add(std::unique_ptr<Engine::Ecs::ISystem>(group));
    probe = &_main->Add<AfterUICoreProbe>();
    _main->Add(std::move(endFrame));
    _main->Init();
  }

  // One engine frame, then one run of the main group (as EcsStartup's Update would).
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      runtime.Frame(FrameDelta);
      _main->Run();
    }
  }
  // Engine frames only: routines and timed waits move on, no request is handled.
  void EngineFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(FrameDelta);
  }

  // A template {layer, id}: a root with a rect and the screen, and the template kept here.
  GameObject& AddTemplate(int layer, int id, const std::string& name) {
    auto root = Engine::CreateDetached(name);
    root->AddComponent<Engine::UI::RectTransform>();
    auto& screen = root->AddComponent<ECSUIScreen>();
    auto& entry = LayerAsset(layer);
    entry.Screens.push_back(ScreenIDEntry{id, &screen});
    GameObject& result = *root;
    _templates.push_back(std::move(root));
    return result;
  }
  ScreenCollectionLayer& LayerAsset(int layer) {
    auto& asset = _layers[layer];
    if (!asset) {
      asset = std::make_unique<ScreenCollectionLayer>();
      asset->LayerID = layer;
      collection.Layers.emplace_back(asset.get());
    }
    return *asset;
  }

  void Request(int layer, int id) { RequestScreen(world, layer, id); }

  int ScreenCount() { return world.GetPool<UIScreen>().Count(); }
  // The created screen {layer, id}, or null.
  UIScreen* Find(int layer, int id) {
    auto& pool = world.GetPool<UIScreen>();
    for (const Entity e : world.Filter<UIScreen>().End()) {
      if (pool.Get(e).Layer == layer && pool.Get(e).ID == id) return &pool.Get(e);
    }
    return nullptr;
  }
  Entity EntityOf(int layer, int id) {
    auto& pool = world.GetPool<UIScreen>();
    for (const Entity e : world.Filter<UIScreen>().End()) {
      if (pool.Get(e).Layer == layer && pool.Get(e).ID == id) return e;
    }
    return Engine::Ecs::NullEntity;
  }
  GameObject* ObjectOf(int layer, int id) {
    UIScreen* screen = Find(layer, id);
    return screen != nullptr && screen->Screen ? screen->Screen->GetGameObject() : nullptr;
  }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
  }

  Engine::Runtime runtime;
  Engine::Ecs::World world;
  ScreensCollection collection;
  GameObject* uiRoot = nullptr;
  Engine::Ecs::Systems* group = nullptr;
  Engine::Ecs::Systems* endFrameGroup = nullptr;
  AfterUICoreProbe* probe = nullptr;
  std::vector<std::string> errors;

 private:
  std::unique_ptr<Engine::Ecs::Systems> _main;
  std::map<int, std::unique_ptr<ScreenCollectionLayer>> _layers;
  std::vector<std::unique_ptr<GameObject>> _templates;
  Engine::Log::Sink _previousSink;
};

}  // namespace UICoreTests
