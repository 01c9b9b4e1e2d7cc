// A group of systems, run in the order they were added. A group is itself a system, so groups
// nest: a nested group runs all of its members at its place in the parent.
//
// Objects injected into a group are kept until Init, then offered (with the group's world) to
// every system of the group and of every group nested in it, however deep; a nested group adds
// its own objects and world on top of what its parents offer. Injection may happen at any time
// before Init, including after the systems that receive it were added.
//
// A system's failure stays its own: an exception out of its Init or Run is logged as an error
// with the system's name and the group goes on with the next system. A system whose Init failed,
// or that lacks an object it requires (Injector::Require), is left out of every later step.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/DelHereSystem.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/World.h"

namespace Engine::Ecs {

class Systems : public ISystem {
 public:
  explicit Systems(World& world, std::string name = "");
  Systems(const Systems&) = delete;
  Systems& operator=(const Systems&) = delete;
  ~Systems() override;

  const std::string& GetName() const { return _name; }
  World& GetWorld() { return *_world; }

  // Appends in run order; returns *this.
  Systems& Add(std::unique_ptr<ISystem> system);
  // Constructs a system in place, appends it, and returns it.
  template <class T, class... A>
  T& Add(A&&... args) {
    static_assert(std::is_base_of_v<ISystem, T>, "only systems can be added to a group");
    auto system = std::make_unique<T>(std::forward<A>(args)...);
    T& result = *system;
    Add(std::unique_ptr<ISystem>(std::move(system)));
    return result;
  }
  // A one-frame removal at this point of the run: deletes every T from every entity.
  template <class T>
  Systems& DelHere() {
    Add<DelHereSystem<T>>(*_world);
    return *this;
  }

  template <class T>
  Systems& Inject(T* object) {
    assert(!_initialized && "inject before Init");
    _injected.Add(object);
    return *this;
  }
  // Injects under T and also under its base Base, for fields declared with the base type.
  template <class T, class Base>
  Systems& InjectAs(T* object) {
    static_assert(std::is_base_of_v<Base, T>, "InjectAs needs a base of the object's type");
    Inject(object);
    _injected.Add(static_cast<Base*>(object));
    return *this;
  }

  // Injects the whole tree, then runs every Init step in order.
  void Init();
  void Run();
  // Runs every Destroy step in order, then drops the systems. A second call does nothing.
  void Destroy();

  // Direct members, in run order.
  const std::vector<ISystem*>& GetAllSystems() const { return _all; }
  // Whether the member at `index` of GetAllSystems() was left out of the run.
  bool IsLeftOut(std::size_t index) const { return _leftOut[index] != 0; }

  // How a system is named in the log: a group by its name, any other by its class.
  static std::string NameOf(const ISystem& system);

  // Groups initialised while this is on count, per member, the steps (its Init, then each run) in
  // which the member read a filter that had members or moved an entity into or out of a filter
  // (Filter::SetActivitySink): a check that every system finds something to act on. Off, a run
  // does no bookkeeping; on, it allocates nothing after Init.
  static void SetActivityRecording(bool on) { _recordActivity = on; }
  // For a recording group: the steps in which the member at `index` acted; else 0.
  int ActiveRuns(std::size_t index) const { return index < _activeRuns.size() ? _activeRuns[index] : 0; }

  // As a member of a parent group.
  void Inject(Injector& parent) override;
  void Init(Systems& parent) override;
  void Run(Systems& parent) override;
  void Destroy(Systems& parent) override;

 private:
  void InitMembers();
  void RunMember(std::size_t index);

  World* _world;
  std::string _name;
  std::vector<std::unique_ptr<ISystem>> _owned;
  std::vector<ISystem*> _all;
  std::vector<char> _leftOut;  // per member of _all
  std::vector<int> _activeRuns;  // per member of _all while recording, else empty
  inline static bool _recordActivity = false;
  Injector _injected;
  bool _initialized = false;
};

}  // namespace Engine::Ecs
