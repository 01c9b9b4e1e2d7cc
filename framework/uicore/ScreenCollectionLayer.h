// One layer of the screens collection: the layer's number and its screen templates by ID.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/uicore/ECSUIScreen.h"

namespace Modules::UICore {

struct ScreenIDEntry {
  int ID = 0;
  Engine::Ref<ECSUIScreen> Screen;  // the template

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("ID", ID);
    visitor.Field("Screen", Screen);
  }
};

class ScreenCollectionLayer : public Engine::Asset {
 public:
  int LayerID = 0;
  std::vector<ScreenIDEntry> Screens;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::ScreenCollectionLayer, "Modules.UICore.ScreenCollectionLayer");
