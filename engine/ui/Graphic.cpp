// Graphic: the fields every drawn widget shares.
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// The list holds plain pointers and owns nothing, so a graphic has to leave it before its memory
// goes. Being a function-local static, it is built on first use.
std::vector<Graphic*>& EnabledList() {
  static std::vector<Graphic*> graphics;
  return graphics;
}
}  // namespace

// _listed stays false in the copy. Taking over a true would make OnEnable return early and leave
// Unlist erasing a pointer that was never added.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), _color(other._color), _raycastTarget(other._raycastTarget), _tint(other._tint) {}

// A graphic freed without its OnDisable (a runtime torn down) must not stay listed.
Graphic::~Graphic() { Unlist(); }

void Graphic::OnEnable() {
  if (_listed) return;
  EnabledList().push_back(this);
  _listed = true;
}

void Graphic::OnDisable() { Unlist(); }

// The flag lets the destructor run after OnDisable without a second erase, and guarantees that the
// find succeeds.
void Graphic::Unlist() {
  if (!_listed) return;
  auto& list = EnabledList();
  list.erase(std::find(list.begin(), list.end(), this));
  _listed = false;
}

const std::vector<Graphic*>& Graphic::Enabled() { return EnabledList(); }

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
