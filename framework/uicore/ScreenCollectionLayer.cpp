// A layer entry of the screens collection.
#include "framework/uicore/ScreenCollectionLayer.h"

namespace Modules::UICore {

void ScreenCollectionLayer::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  visitor.Field("LayerID", LayerID);
  visitor.Field("Screens", Screens);
}

std::string_view ScreenCollectionLayer::GetTypeName() const { return Engine::TypeName<ScreenCollectionLayer>(); }

}  // namespace Modules::UICore
