// One-frame report that a collider left the trigger of an entity's object, put on that entity by
// its EnterExitTriggerListener. Exits arrive from the physics step between runs, so the whole
// next run sees the report; of two exits in one frame only the last one is kept.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/Collider.h"

namespace Modules::QX::Flow {

struct ExitTriggered {
  // The collider that left.
  Engine::Ref<Engine::Collider> Collider;
  // The entity of that collider's object (or of its nearest linked parent), or null.
  Engine::Ecs::Entity Other = Engine::Ecs::NullEntity;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::ExitTriggered, "Modules.QX.Flow.ExitTriggered");
