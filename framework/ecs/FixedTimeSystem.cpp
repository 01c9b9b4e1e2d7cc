// The fixed step length for systems.
#include "framework/ecs/FixedTimeSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/Injector.h"

namespace Modules::Ecs {

void FixedTimeSystem::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_time); }

void FixedTimeSystem::Run(Engine::Ecs::Systems& /*systems*/) {
  _time->FixedDeltaTime = Engine::Time::FixedDeltaTime();
}

}  // namespace Modules::Ecs
