// The frame clock for systems.
#include "framework/ecs/OrvaneTimeSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/Injector.h"

namespace Modules::Ecs {

void OrvaneTimeSystem::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void OrvaneTimeSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  _time->Time = Engine::Time::Time();
  _time->DeltaTime = Engine::Time::DeltaTime();
}

}  // namespace Modules::Ecs
