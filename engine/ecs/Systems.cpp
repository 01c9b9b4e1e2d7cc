// Group lifecycle: injection through the whole tree first, then the steps in order.
#include "engine/ecs/Systems.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace Engine::Ecs {

namespace {

// The demangler allocates its result with malloc, so the pointer frees it with std::free. On a
// nonzero status the raw type name is returned instead.
std::string Demangled(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void ReportFailure(const ISystem& system, const char* step, const char* what, bool leftOut) {
  std::string message = Systems::NameOf(system) + " failed in " + step + ": " + what;
  if (leftOut) message += "; it is left out of the run";
  Log::Error(message);
}

}  // namespace

Systems::Systems(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Systems::~Systems() = default;

std::string Systems::NameOf(const ISystem& system) {
  // A group without a name falls through and is named by its class, like any other system.
  if (const auto* group = dynamic_cast<const Systems*>(&system); group != nullptr && !group->_name.empty()) {
    return "group \"" + group->_name + "\"";
  }
  return Demangled(typeid(system));
}

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
  assert(system && "adding a null system");
  assert(!_initialized && "add systems before Init");
  // The raw pointer is taken before the move below empties `system`. `_all` and `_leftOut` grow
  // together, so one index serves both.
  _all.push_back(system.get());
  _leftOut.push_back(0);
  _owned.push_back(std::move(system));
  return *this;
}

void Systems::Init() {
  Injector root;
  Inject(root);
  InitMembers();
}

void Systems::Inject(Injector& parent) {
  assert(!_initialized && "a group is initialised once");
  // Works on a copy, so what this group adds reaches its own members and nested groups but not its
  // siblings in the parent.
  Injector injector = parent;
  injector.TakeMissing();
  // Look-up runs from the back, so this order ranks the group's own objects first, then its world,
  // then whatever the parents offered.
  injector.Add(_world);
  injector.Append(_injected);
  for (std::size_t i = 0; i < _all.size(); ++i) {
    // A nested group recurses here and reports its own misses on its own copy, so a member it
    // leaves out does not leave out the whole group.
    _all[i]->Inject(injector);
    const auto missing = injector.TakeMissing();
    if (missing.empty()) continue;
    _leftOut[i] = 1;
    std::string names;
    for (const std::type_info* type : missing) names += (names.empty() ? "" : ", ") + Demangled(*type);
    Log::Error(NameOf(*_all[i]) + " needs an injected " + names + " and none was given; it is left out of the run");
  }
}

void Systems::InitMembers() {
  assert(!_initialized && "a group is initialised once");
  _initialized = true;
  // From here on, a non-empty `_activeRuns` is what marks the group as recording; later changes to
  // the static switch do not affect it.
  if (_recordActivity) _activeRuns.assign(_all.size(), 0);
  for (std::size_t i = 0; i < _all.size(); ++i) {
    if (_leftOut[i] != 0) continue;
    bool acted = false;
    bool* outer = _activeRuns.empty() ? nullptr : Filter::SetActivitySink(&acted);
    try {
      _all[i]->Init(*this);
    } catch (const std::exception& e) {
      _leftOut[i] = 1;
      ReportFailure(*_all[i], "Init", e.what(), true);
    }
    if (_activeRuns.empty()) continue;
    // Reached after a caught exception too, so the sink never keeps pointing at the local `acted`.
    Filter::SetActivitySink(outer);
    if (acted) {
      ++_activeRuns[i];
      if (outer != nullptr) *outer = true;
    }
  }
}

void Systems::Run() {
  assert(_initialized && "run a group after Init");
  for (std::size_t i = 0; i < _all.size(); ++i) {
    if (_leftOut[i] != 0) continue;
    if (_activeRuns.empty()) {
      RunMember(i);
      continue;
    }
    bool acted = false;
    bool* outer = Filter::SetActivitySink(&acted);
    RunMember(i);
    Filter::SetActivitySink(outer);
    if (acted) {
      ++_activeRuns[i];
      // The inner sink hid this from the outer one. If a nested group's only member acts, its
      // count and the group's count in the parent both rise by 1.
      if (outer != nullptr) *outer = true;  // the enclosing group's member acted too
    }
  }
}

void Systems::RunMember(std::size_t index) {
  // As an engine's frame loop does for a behaviour: the failure is logged, the frame goes on,
  // and the next run calls the system again.
  try {
    _all[index]->Run(*this);
  } catch (const std::exception& e) {
    ReportFailure(*_all[index], "Run", e.what(), false);
  }
}

void Systems::Destroy() {
  for (std::size_t i = 0; i < _all.size(); ++i) {
    if (_leftOut[i] == 0) _all[i]->Destroy(*this);
  }
  // Every Destroy step has finished before any system is freed. With the lists empty, a second
  // call loops over nothing.
  _all.clear();
  _leftOut.clear();
  _activeRuns.clear();
  _owned.clear();
  _injected = Injector();
}

void Systems::Init(Systems& parent) {
  (void)parent;
  // Skips Init(), which would inject again from an empty root; the parent's Inject has already
  // walked this group.
  InitMembers();
}

void Systems::Run(Systems& parent) {
  (void)parent;
  Run();
}

void Systems::Destroy(Systems& parent) {
  (void)parent;
  Destroy();
}

}  // namespace Engine::Ecs
