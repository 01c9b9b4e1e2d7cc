// The screen templates of a scene, by layer and ID: the configuration asset the screen core
// copies screens from.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/uicore/ScreenCollectionLayer.h"

namespace Modules::UICore {

class ScreensCollection : public Engine::Asset {
 public:
  std::vector<Engine::Ref<ScreenCollectionLayer>> Layers;

  // The template of screen `id` in the first layer entry numbered `layer` (later entries with
  // the same number are not searched); null when either is missing.
  ECSUIScreen* GetScreen(int id, int layer) const;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::ScreensCollection, "Modules.UICore.ScreensCollection");
