// The game scene's owner of the one entity world. Enabling it builds the world and two groups
// from the provider lists set in content: the main group, run every frame from Update, and the
// fixed-step group, run every fixed step from FixedUpdate. Each list's providers contribute one
// group each, in list order, between the time system at the front and the end-of-frame removals
// at the back. Disabling or destroying it tears everything down; enabling it again builds anew.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ecs/Fwd.h"
#include "framework/ecs/TimeService.h"

namespace Modules::Ecs {

class EcsStartup : public Engine::CloneComponent<EcsStartup> {
 public:
  EcsStartup() = default;
  // A copy takes the provider lists only; it builds its own world when enabled.
  EcsStartup(const EcsStartup& other);
  EcsStartup& operator=(const EcsStartup&) = delete;
  ~EcsStartup() override;

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void VisitFields(Engine::FieldVisitor& visitor) override;

  // Entries that are not ISystemsProvider are skipped without a message.
  void SetSystemProviders(std::vector<Engine::Ref<Engine::Object>> providers);
  void SetFixedUpdateSystemProviders(std::vector<Engine::Ref<Engine::Object>> providers);

  // Null while torn down.
  Engine::Ecs::World* GetWorld() const { return _world.get(); }
  Engine::Ecs::Systems* GetMainSystems() const { return _systems.get(); }
  Engine::Ecs::Systems* GetFixedUpdateSystems() const { return _fixedUpdateSystems.get(); }
  TimeService* GetTimeService() const { return _timeService.get(); }

 private:
  void Build();
  void TearDown();

  std::vector<Engine::Ref<Engine::Object>> _systemProviders;
  std::vector<Engine::Ref<Engine::Object>> _fixedUpdateSystemProviders;
  std::unique_ptr<Engine::Ecs::World> _world;
  std::unique_ptr<Engine::Ecs::Systems> _systems;
  std::unique_ptr<Engine::Ecs::Systems> _fixedUpdateSystems;
  // Made anew at every build; the groups hold pointers to it, so it goes after them.
  std::unique_ptr<TimeService> _timeService;
};

}  // namespace Modules::Ecs

LF_TYPE_NAME(Modules::Ecs::EcsStartup, "Modules.Ecs.EcsStartup");
