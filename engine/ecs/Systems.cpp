// Group lifecycle: injection through the whole tree first, then the steps in order.
#include "engine/ecs/Systems.h"

namespace Engine::Ecs {

Systems::Systems(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Systems::~Systems() = default;

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
  assert(system && "adding a null system");
  assert(!_initialized && "add systems before Init");
  _all.push_back(system.get());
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
  Injector injector = parent;
  injector.Add(_world);
  injector.Append(_injected);
  for (ISystem* system : _all) {
    system->Inject(injector);
  }
}

void Systems::InitMembers() {
  assert(!_initialized && "a group is initialised once");
  _initialized = true;
  for (ISystem* system : _all) {
    system->Init(*this);
  }
}

void Systems::Run() {
  assert(_initialized && "run a group after Init");
  for (ISystem* system : _all) {
    system->Run(*this);
  }
}

void Systems::Destroy() {
  for (ISystem* system : _all) {
    system->Destroy(*this);
  }
  _all.clear();
  _owned.clear();
  _injected = Injector();
}

void Systems::Init(Systems& parent) {
  (void)parent;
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
