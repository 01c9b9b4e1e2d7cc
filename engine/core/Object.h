// The engine's object model: Object (named, handle-addressed), GameObject (a node of the scene
// tree with components), Component and Behaviour (scripts with a lifecycle), Asset (an editor
// -made configuration object that lives outside scenes).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"

namespace Engine {

class FieldVisitor;
class GameObject;
class Transform;
class Scene;
class Collider;
class Behaviour;
struct Collision;

class Object {
 public:
  Object();
  Object(const Object& other);             // a copy gets its own slot (and the same name)
  Object& operator=(const Object& other);  // keeps this object's slot
  virtual ~Object();

  ObjectId GetId() const { return _id; }
  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // Lists every serialised field, for content reading and for remapping references when a
  // template is instantiated. Derived types call their base first.
  virtual void VisitFields(FieldVisitor& visitor);
  // The registered full type name (LF_TYPE_NAME); empty for unregistered types.
  virtual std::string_view GetTypeName() const { return {}; }

  // Cheap downcasts for the per-contact and per-frame paths, where dynamic_cast showed up in
  // the crowd's profile; each returns this object as that kind, or null.
  virtual GameObject* AsGameObject() { return nullptr; }
  virtual Behaviour* AsBehaviour() { return nullptr; }
  virtual Collider* AsCollider() { return nullptr; }

 private:
  ObjectId _id;
  std::string _name;
};

// Destroys an object at the end of the frame (components, game objects, assets); without a
// Runtime it is destroyed at once. A GameObject takes its subtree with it. Assets and detached
// template roots are owned elsewhere: destroying them only makes every reference read null.
void Destroy(Object* object);
void DestroyImmediate(Object* object);

// A configuration asset made in the editor; loaded from content and shared by reference.
class Asset : public Object {
 public:
  // Called once after the asset's fields were read (derived dictionaries rebuild here).
  virtual void OnAfterLoad() {}
};

class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object until it is attached.
  Component(const Component& other) : Object(other) {}
  Component& operator=(const Component& other) {
    Object::operator=(other);
    return *this;
  }

  GameObject* GetGameObject() const { return _gameObject; }
  Transform* GetTransform() const;
  // Copies this component for a template copy; CloneComponent<T> implements it.
  virtual std::unique_ptr<Component> Clone() const = 0;

 private:
  friend class GameObject;
  GameObject* _gameObject = nullptr;
};

// A script with a lifecycle. Awake runs on creation (or first activation), OnEnable when it
// becomes active and enabled, Start before its first Update, OnDisable/OnDestroy on the way out
// (the exact order and timing: SceneRuntime.h).
class Behaviour : public Component {
 public:
  Behaviour() = default;
  // A copy keeps the enabled flag and starts its own lifecycle (not awoken, not started).
  Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}
  Behaviour& operator=(const Behaviour& other) {
    Component::operator=(other);
    return *this;
  }
  ~Behaviour() override;

  Behaviour* AsBehaviour() final { return this; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _enabledCalled; }

  // Runs the routine at once up to its first wait. Fails (logged, empty handle) when the
  // object is not active in a running scene.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Calls fn once after `seconds` of scaled time (never earlier than the next frame).
  void Invoke(std::string name, float seconds, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();  // every pending call of this behaviour
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Most behaviours leave these three alone: the first call of one of these no-op versions takes
  // the behaviour off that phase's list for good, so a crowd of them costs nothing per frame. An
  // override therefore must not call them.
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Delivered by the physics step, after each fixed step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  // Delivered by the animator phase: a named event of a clip.
  virtual void OnAnimationEvent(std::string_view /*name*/) {}
  // Delivered when a particle system on this object stops.
  virtual void OnParticleSystemStopped() {}

 private:
  friend class GameObject;
  friend class SceneRuntime;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;
  bool _destroyCalled = false;
  static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);
  static constexpr int PhaseCount = 3;  // fixed update, update, late update
  bool _listed = false;                 // on the runtime's phase lists (enabled)
  unsigned char _idlePhases = 0;        // bit per phase whose callback is the no-op one
  std::size_t _runIndex[PhaseCount] = {NotListed, NotListed, NotListed};  // position per phase list
};

// CRTP helper: `class Foo : public CloneComponent<Foo, Behaviour>` gets Clone() by copy.
template <class T, class Base = Behaviour>
class CloneComponent : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
  std::string_view GetTypeName() const override {
    if constexpr (NamedType<T>) {
      return TypeName<T>();
    } else {
      return {};
    }
  }
};

}  // namespace Engine
