// The list of live canvases and the canvas update.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// Enabled canvases in the order they were enabled; weak, so a canvas freed without its
// OnDisable (a runtime torn down) is only skipped.
std::vector<Ref<Canvas>>& LiveCanvases() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

void MirrorTree(GameObject& object, const RectFrame* parentFrame) {
  if (!object.IsActiveSelf()) return;
  RectFrame frame;
  const RectFrame* own = nullptr;
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    frame = parentFrame != nullptr ? rect->GetFrameIn(*parentFrame) : rect->GetFrame();
    own = &frame;
  }
  for (Transform* child : object.GetTransform().GetChildren()) MirrorTree(child->GetGameObject(), own);
}

}  // namespace

Canvas* Canvas::GetRootCanvas() {
  Canvas* root = this;
  const GameObject* object = GetGameObject();
  if (object == nullptr) return root;
  for (const Transform* t = object->GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

bool Canvas::IsRootCanvas() const {
  const GameObject* object = GetGameObject();
  if (object == nullptr) return true;
  for (const Transform* t = object->GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
    if (t->GetGameObject().GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

void Canvas::OnEnable() { LiveCanvases().emplace_back(this); }

void Canvas::OnDisable() {
  auto& canvases = LiveCanvases();
  const auto found = std::find_if(canvases.begin(), canvases.end(), [this](const Ref<Canvas>& c) { return c.Get() == this; });
  if (found != canvases.end()) canvases.erase(found);
}

void Canvas::GetRootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  auto& canvases = LiveCanvases();
  std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
  for (const Ref<Canvas>& ref : canvases) {
    Canvas* canvas = ref.Get();
    if (!canvas->IsRootCanvas()) continue;
    // Insertion keeps equal sort orders in enabling order and allocates nothing once `out` has
    // grown to the number of canvases.
    auto at = out.end();
    while (at != out.begin() && (*(at - 1))->GetSortingOrder() > canvas->GetSortingOrder()) --at;
    out.insert(at, canvas);
  }
}

void Canvas::ForceUpdateCanvases() {
  static std::vector<Canvas*> roots;
  GetRootCanvases(roots);
  for (Canvas* canvas : roots) {
    GameObject& root = *canvas->GetGameObject();
    Layout::Rebuild(root);
    MirrorTree(root, nullptr);
  }
}

void Canvas::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("sortingOrder", _sortingOrder, Optional);
}

}  // namespace Engine::UI
