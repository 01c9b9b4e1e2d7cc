// Building, running and tearing down the world and its two groups.
#include "framework/ecs/EcsStartup.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/FixedTimeSystem.h"
#include "framework/ecs/ISystemsProvider.h"
#include "framework/ecs/OrvaneTimeSystem.h"

namespace Modules::Ecs {

namespace {

// One group per provider entry, in list order; an entry listed twice contributes two groups.
void AddProviderGroups(const std::vector<Engine::Ref<Engine::Object>>& providers, Engine::Ecs::World& world,
                       Engine::Ecs::Systems& endFrame, Engine::Ecs::Systems& group) {
  for (const Engine::Ref<Engine::Object>& entry : providers) {
    auto* provider = dynamic_cast<ISystemsProvider*>(entry.Get());
    if (provider == nullptr) continue;
    if (std::unique_ptr<Engine::Ecs::Systems> systems = provider->GetSystems(world, endFrame, group)) {
      group.Add(std::move(systems));
    }
  }
}

}  // namespace

EcsStartup::EcsStartup(const EcsStartup& other)
    : CloneComponent(other),
      _systemProviders(other._systemProviders),
      _fixedUpdateSystemProviders(other._fixedUpdateSystemProviders) {}

EcsStartup::~EcsStartup() { TearDown(); }

void EcsStartup::OnEnable() { Build(); }

void EcsStartup::Update() {
  if (_systems) _systems->Run();
}

void EcsStartup::FixedUpdate() {
  if (_fixedUpdateSystems) _fixedUpdateSystems->Run();
}

void EcsStartup::OnDisable() { TearDown(); }

void EcsStartup::OnDestroy() { TearDown(); }

void EcsStartup::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_systemProviders", _systemProviders);
  visitor.Field("_fixedUpdateSystemProviders", _fixedUpdateSystemProviders, Engine::Optional);
}

void EcsStartup::SetSystemProviders(std::vector<Engine::Ref<Engine::Object>> providers) {
  _systemProviders = std::move(providers);
}

void EcsStartup::SetFixedUpdateSystemProviders(std::vector<Engine::Ref<Engine::Object>> providers) {
  _fixedUpdateSystemProviders = std::move(providers);
}

// The order is behaviour: time first, provider groups in list order, end-of-frame removals last,
// and the time service injected before either group initialises.
void EcsStartup::Build() {
  TearDown();  // an enable without a disable in between must not leak the previous world

  _world = std::make_unique<Engine::Ecs::World>();
  _systems = std::make_unique<Engine::Ecs::Systems>(*_world);
  _fixedUpdateSystems = std::make_unique<Engine::Ecs::Systems>(*_world, "FixedUpdateSystems");
  auto fixedEndFrame = std::make_unique<Engine::Ecs::Systems>(*_world, "FixedUpdateEndFrame");
  auto endFrame = std::make_unique<Engine::Ecs::Systems>(*_world, "EndFrame");

  _systems->Add<OrvaneTimeSystem>();
  _fixedUpdateSystems->Add<FixedTimeSystem>();

  AddProviderGroups(_systemProviders, *_world, *endFrame, *_systems);
  AddProviderGroups(_fixedUpdateSystemProviders, *_world, *fixedEndFrame, *_fixedUpdateSystems);

  _timeService = std::make_unique<TimeService>();
  _systems->Add(std::move(endFrame));
  _systems->Inject(_timeService.get());
  _fixedUpdateSystems->Add(std::move(fixedEndFrame));
  _fixedUpdateSystems->Inject(_timeService.get());

  _systems->Init();
  _fixedUpdateSystems->Init();
}

// Safe to call twice (disable, then destroy): the second call finds everything cleared.
void EcsStartup::TearDown() {
  if (_fixedUpdateSystems) {
    _fixedUpdateSystems->Destroy();
    _fixedUpdateSystems.reset();
  }
  if (!_systems) return;
  _systems->Destroy();
  _systems.reset();
  _world->Destroy();
  _world.reset();
  _timeService.reset();
}

}  // namespace Modules::Ecs
