// Looking up screen templates.
#include "framework/uicore/ScreensCollection.h"

namespace Modules::UICore {

// Resolves a layer number and a screen ID by two nested linear scans, skipping empty layer
// references; among duplicate IDs in a layer the first entry wins, and if its template reference
// is empty the result is null.
ECSUIScreen* ScreensCollection::GetScreen(int id, int layer) const {
  for (const auto& entry : Layers) {
    const ScreenCollectionLayer* candidate = entry.Get();
    if (candidate == nullptr || candidate->LayerID != layer) continue;
    for (const ScreenIDEntry& screen : candidate->Screens) {
      if (screen.ID == id) return screen.Screen.Get();
    }
    return nullptr;
  }
  return nullptr;
}

void ScreensCollection::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  visitor.Field("Layers", Layers);
}

std::string_view ScreensCollection::GetTypeName() const { return Engine::TypeName<ScreensCollection>(); }

}  // namespace Modules::UICore
