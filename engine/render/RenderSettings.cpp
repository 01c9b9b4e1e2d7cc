// The process-wide render settings.
#include "engine/render/RenderSettings.h"

namespace Engine::Render {

RenderSettingsValues& RenderSettings::Current() {
  static RenderSettingsValues values;
  return values;
}

}  // namespace Engine::Render
