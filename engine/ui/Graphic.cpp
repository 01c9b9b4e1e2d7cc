// Graphic: the fields every drawn widget shares.
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::GetRectTransform() const {
  const GameObject* object = GetGameObject();
  return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

void Graphic::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("color", _color, Optional);
  v.Field("raycastTarget", _raycastTarget, Optional);
}

}  // namespace Engine::UI
