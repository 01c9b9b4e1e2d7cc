// The reset hook of the entity-view link.
#include "framework/viewhub/OrvaneView.h"

#include "engine/core/Object.h"
#include "framework/viewhub/PooledView.h"

namespace Modules::ViewHub {

// Releases the entity's object through its pool or by destruction, then clears both fields so that
// no stale transform pointer stays in the component.
void OrvaneView::AutoReset(OrvaneView& view) {
  if (Engine::GameObject* object = view.EngineObject.Get()) {
    if (PooledView* pooled = object->GetComponent<PooledView>()) {
      pooled->ReturnToPool();
    } else {
      Engine::Destroy(object);
    }
  }
  view.EngineObject = {};
  view.Transform = nullptr;
}

}  // namespace Modules::ViewHub
