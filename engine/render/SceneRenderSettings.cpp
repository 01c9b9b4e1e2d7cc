// SceneRenderSettings: content fields and applying them.
#include "engine/render/SceneRenderSettings.h"

#include "engine/core/Fields.h"

namespace Engine::Render {

// Offers `Values` to content as optional fields and, when the object wakes, copies them over the
// shared settings as one block. Fields that content left out overwrite too, with their defaults,
// and where several such objects wake, the last one's values stand.
void SceneRenderSettings::Awake() { RenderSettings::Current() = Values; }

void SceneRenderSettings::VisitFields(FieldVisitor& visitor) {
  Behaviour::VisitFields(visitor);
  visitor.Field("fog", Values.Fog, Optional);
  visitor.Field("fogColor", Values.FogColor, Optional);
  visitor.Field("fogStartDistance", Values.FogStartDistance, Optional);
  visitor.Field("fogEndDistance", Values.FogEndDistance, Optional);
  visitor.Field("ambientLight", Values.AmbientLight, Optional);
  visitor.Field("lightDirection", Values.LightDirection, Optional);
  visitor.Field("lightColor", Values.LightColor, Optional);
  visitor.Field("backgroundColor", Values.BackgroundColor, Optional);
}

}  // namespace Engine::Render
