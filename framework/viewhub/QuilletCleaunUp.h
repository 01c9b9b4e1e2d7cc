// Finishes every running tween at once when a level has just spawned, so nothing animates
// objects of the level that was replaced. Kept in the kit but constructed by no provider, so
// it never runs. The level spawner's signal type is a parameter: the kit holds no level module.
#pragma once

#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"

namespace Modules::ViewHub {

template <class TLevelSpawnedSignal>
class QuilletCleaunUp final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override {
    _filter = &systems.GetWorld().Filter<TLevelSpawnedSignal>().End();
  }
  void Run(Engine::Ecs::Systems& /*systems*/) override {
    if (_filter->GetEntitiesCount() == 0) return;
    Engine::Tween::Default().KillAll(true);  // completed first: each lands on its end value
  }

 private:
  Engine::Ecs::Filter* _filter = nullptr;  // the level-spawned signal
};

}  // namespace Modules::ViewHub
