// The frame clock as systems see it. Filled once per frame by the time systems so that game
// systems read time from one injected object instead of from the engine directly.
#pragma once

#include "engine/core/TypeName.h"

namespace Modules::Ecs {

class TimeService {
 public:
  float Time = 0.0f;
  float DeltaTime = 0.0f;
  float FixedDeltaTime = 0.0f;
};

}  // namespace Modules::Ecs

LF_TYPE_NAME(Modules::Ecs::TimeService, "Modules.Ecs.TimeService");
