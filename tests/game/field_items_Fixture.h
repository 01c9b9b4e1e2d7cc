// Shared by the battlefield item tests (the hold timer, ladders pushed off, barrels and their
// shop): a running engine scene with a physics world, and one entity world with the systems
// under test in a group of their own, fed the game group's shared objects and the wallets.
// Frame() is one engine frame (behaviour updates, physics, tweens) followed by one run of the
// group and the end-of-frame removal of the one-frame components, so that what a callback made
// is seen by the whole next run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Scheduler.h"
#include "framework/currency/WalletsFacade.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/states/StateFactory.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/Registration.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "tests/game/flow_TestSupport.h"

namespace FieldItemsTests {

namespace Data = Modules::QX::Data;
namespace Enemies = Modules::QX::Enemies;
namespace Flow = Modules::QX::Flow;
namespace Hero = Modules::QX::Hero;
namespace States = Modules::States;
using Engine::Ecs::Entity;

class FieldItems : public FlowTests::FlowServices {
 protected:
  static constexpr float Delta = 0.02f;
  static constexpr int EnemyLayer = 9;

  FieldItems() {
    Engine::Log::SetConsoleEnabled(false);
    Modules::QX::RegisterGameTypes();
    Engine::Physics::SetLayerName(EnemyLayer, "Enemy");
    Engine::SceneManager::RegisterScene(0, "FieldScene", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(0);
    runtime->Frame(Delta);
    time.DeltaTime = Delta;
    SetBarrelsBought(0);
  }
  ~FieldItems() override {
    SetBarrelsBought(0);
    world.Destroy();
    Engine::SceneManager::ClearRegisteredScenes();
    Engine::Log::SetConsoleEnabled(true);
  }

  template <class... Systems>
  void Build() {
    (group.Add<Systems>(), ...);
    group.Inject(&config).Inject(&bonuses).Inject(&upgrades).Inject(&time).Inject(&wallets);
    group.Init();
    endFrame.DelHere<Flow::DestroySignal>()
        .DelHere<Enemies::PlayerInteractedSignal>()
        .DelHere<Hero::HittedSignal>()
        .DelHere<Enemies::LadderSpawnedSignal>()
        .DelHere<Enemies::BuyBarrelSignal>()
        .DelHere<States::StateEnter>();
    endFrame.Init();
  }
  // The engine frame alone: behaviours, physics and tweens move on.
  void Tweens() {
    runtime->Frame(Delta);
    Engine::Tween::Default().Update(Delta, Delta);
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Tweens();
      time.Time += Delta;
      group.Run();
      endFrame.Run();
    }
  }
  // One frame, with `watch` called between the systems' run and the end-of-frame removal, where
  // the one-frame components the systems made can still be seen.
  template <class F>
  void FrameWatching(F&& watch) {
    Tweens();
    time.Time += Delta;
    group.Run();
    watch();
    endFrame.Run();
  }
  void Seconds(float seconds) { Frame(static_cast<int>(seconds / Delta + 0.5f)); }

  static void SetBarrelsBought(int count) {
    Data::PlayerDataSerializer::AddBarrelsBought(count - Data::PlayerDataSerializer::GetBarrelsBought());
  }
  void StartPlay() { States::StateFactory::CreateState<States::GamePlayState>(world); }

  Engine::GameObject& Object(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  // An entity shown by `object`, linked both ways as a template's spawn links them.
  Entity Link(Engine::GameObject& object) {
    const Entity entity = world.NewEntity();
    object.AddComponent<Modules::ViewHub::EntityRef>().Entity = entity;
    auto& view = world.GetPool<Modules::ViewHub::OrvaneView>().Add(entity);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return entity;
  }
  // An enemy with a kinematic body on the "Enemy" layer, as the enemy templates make them.
  Entity MakeEnemy(glm::vec3 position) {
    Engine::GameObject& object = Object("Enemy", position);
    object.SetTag("Enemy");
    object.SetLayer(EnemyLayer);
    object.AddComponent<Engine::Rigidbody>().SetKinematic(true);
    object.AddComponent<Engine::BoxCollider>().SetSize(glm::vec3(1.0f));
    const Entity enemy = Link(object);
    world.GetPool<Enemies::Enemy>().Add(enemy);
    return enemy;
  }
  template <class T>
  bool Has(Entity entity) {
    return world.IsEntityAlive(entity) && world.GetPool<T>().Has(entity);
  }
  template <class T>
  int Count() {
    return world.Filter<T>().End().GetEntitiesCount();
  }

  // Declared first so that it goes last: the objects of the world below live in its scene.
  std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
  std::unique_ptr<Engine::Physics::PhysicsWorld> physics =
      std::make_unique<Engine::Physics::PhysicsWorld>(runtime.get());
  Data::GameConfig config;
  Data::PlayerBonusesConfig bonuses;
  Data::PlayerUpgrades upgrades;
  Modules::Ecs::TimeService time;
  Engine::Ecs::World world;
  Modules::Currency::WalletsFacade wallets{4, &world};
  Engine::Ecs::Systems group{world, "FieldItems"};
  Engine::Ecs::Systems endFrame{world, "EndFrame"};
};

}  // namespace FieldItemsTests
