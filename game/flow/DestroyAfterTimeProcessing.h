// Counts DestroyAfterTime down by the scaled frame time and turns it into DestroySignal once it
// runs out. Timed destruction in the game goes through DestroyTag instead; this stays for
// entities that want their destroyer to handle them.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "framework/ecs/TimeService.h"
#include "game/flow/Components.h"

namespace Modules::QX::Flow {

class DestroyAfterTimeProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::Filter* _filter = nullptr;  // DestroyAfterTime
  Engine::Ecs::Pool<DestroyAfterTime>* _timers = nullptr;
  Engine::Ecs::Pool<DestroySignal>* _destroySignals = nullptr;
};

}  // namespace Modules::QX::Flow
