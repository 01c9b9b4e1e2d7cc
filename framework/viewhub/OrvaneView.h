// The entity's side of the entity-view link: the engine object that shows the entity and its
// transform. The link owns the object: whenever the component leaves its entity (removed, the
// entity destroyed, the world torn down) the object goes too, unless the engine already
// destroyed it. An object that belongs to a pool (PooledView) goes back to its pool instead.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace Modules::ViewHub {

struct OrvaneView {
  Engine::Ref<Engine::GameObject> EngineObject;
  // The transform of EngineObject; valid exactly while EngineObject resolves.
  Engine::Transform* Transform = nullptr;

  static void AutoReset(OrvaneView& view);
};

}  // namespace Modules::ViewHub

LF_TYPE_NAME(Modules::ViewHub::OrvaneView, "Modules.ViewHub.OrvaneView");
