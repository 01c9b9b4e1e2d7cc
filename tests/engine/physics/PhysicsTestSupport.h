// Shared helpers for the physics tests: a Runtime with a physics world stepped one fixed step
// per frame, object builders that configure a shape before it goes live, and a behaviour that
// writes every contact callback into a journal as "object.Enter(other)".
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace PhysicsTest {

using Journal = std::vector<std::string>;

class ContactProbe : public Engine::CloneComponent<ContactProbe> {
 public:
  Journal* Out = nullptr;
  int Enters = 0;
  int Exits = 0;
  std::vector<Engine::Collision> Collisions;

  void OnTriggerEnter(Engine::Collider& other) override {
    ++Enters;
    Note("Enter", other);
  }
  void OnTriggerExit(Engine::Collider& other) override {
    ++Exits;
    Note("Exit", other);
  }
  void OnCollisionEnter(const Engine::Collision& collision) override {
    Collisions.push_back(collision);
    if (Out != nullptr) Out->push_back(GetGameObject()->GetName() + ".Collision(" + collision.GameObject->GetName() + ")");
  }

 private:
  void Note(const char* what, Engine::Collider& other) {
    if (Out != nullptr) Out->push_back(GetGameObject()->GetName() + "." + what + "(" + other.GetGameObject()->GetName() + ")");
  }
};

enum class Motion { Static, Kinematic, Simulated };

class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float Step = 0.02f;  // one frame of this length runs exactly one fixed step

  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::ResetCounters();
    runtime = std::make_unique<Engine::Runtime>();
    world = std::make_unique<Engine::Physics::PhysicsWorld>(runtime.get());
  }
  void TearDown() override {
    world.reset();
    runtime.reset();
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(Step);
  }

  Engine::GameObject& Make(std::string name, glm::vec3 position, Engine::Transform* parent = nullptr) {
    Engine::GameObject& object = parent != nullptr ? Engine::CreateChild(*parent, std::move(name))
                                                   : Engine::SceneManager::GetActiveScene().CreateRoot(std::move(name));
    object.GetTransform().SetPosition(position);
    return object;
  }

  // The shape is set up before it is attached, so that it enters the world as configured.
  template <class Shape, class Configure>
  Shape& Attach(Engine::GameObject& object, Configure&& configure, bool trigger = false) {
    auto shape = std::make_unique<Shape>();
    shape->SetTrigger(trigger);
    configure(*shape);
    return static_cast<Shape&>(object.AttachComponent(std::move(shape)));
  }
  Engine::BoxCollider& AddBox(Engine::GameObject& object, glm::vec3 size, bool trigger = false) {
    return Attach<Engine::BoxCollider>(object, [&](Engine::BoxCollider& box) { box.SetSize(size); }, trigger);
  }
  Engine::SphereCollider& AddSphere(Engine::GameObject& object, float radius, bool trigger = false) {
    return Attach<Engine::SphereCollider>(object, [&](Engine::SphereCollider& s) { s.SetRadius(radius); }, trigger);
  }
  Engine::Rigidbody& AddBody(Engine::GameObject& object, Motion motion, bool gravity = true) {
    auto body = std::make_unique<Engine::Rigidbody>();
    body->SetKinematic(motion == Motion::Kinematic);
    body->SetUseGravity(gravity);
    return static_cast<Engine::Rigidbody&>(object.AttachComponent(std::move(body)));
  }
  ContactProbe& AddProbe(Engine::GameObject& object) {
    auto probe = std::make_unique<ContactProbe>();
    probe->Out = &j;
    return static_cast<ContactProbe&>(object.AttachComponent(std::move(probe)));
  }

  // A ball of radius 0.5 with a probe, static or on a body of the given motion (no gravity).
  Engine::GameObject& Ball(std::string name, glm::vec3 position, Motion motion, bool trigger = false) {
    Engine::GameObject& object = Make(std::move(name), position);
    if (motion != Motion::Static) AddBody(object, motion, false);
    AddSphere(object, 0.5f, trigger);
    AddProbe(object);
    return object;
  }

  Journal j;  // outlives the runtime: teardown callbacks may still write to it
  std::unique_ptr<Engine::Runtime> runtime;
  std::unique_ptr<Engine::Physics::PhysicsWorld> world;
};

}  // namespace PhysicsTest
