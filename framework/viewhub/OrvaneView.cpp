// The reset hook of the entity-view link.
#include "framework/viewhub/OrvaneView.h"

#include "engine/core/Object.h"

namespace Modules::ViewHub {

void OrvaneView::AutoReset(OrvaneView& view) {
  if (Engine::GameObject* object = view.EngineObject.Get()) {
    Engine::Destroy(object);
  }
  view.EngineObject = {};
  view.Transform = nullptr;
}

}  // namespace Modules::ViewHub
