// The event system: pointer changes, hit-testing and delivery to handlers.
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {

namespace {

// Walks a canvas tree from the last-drawn object back: children last to first, each before its
// parent, carrying down the frame of the parent's rect and what the canvases and groups above
// allow.
Graphic* TopHit(GameObject& object, const RectFrame* parentFrame, bool blocks, bool raycaster, glm::vec2 point) {
  if (!object.IsActiveSelf()) return nullptr;
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    if (!canvas->IsEnabled()) return nullptr;
    const auto* caster = object.GetComponent<GraphicRaycaster>();
    raycaster = caster != nullptr && caster->IsActiveAndEnabled();
  }
  if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
    blocks = group->GetIgnoreParentGroups() ? group->GetBlocksRaycasts() : blocks && group->GetBlocksRaycasts();
  }
  RectFrame frame;
  const RectFrame* own = nullptr;
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    frame = parentFrame != nullptr ? rect->GetFrameIn(*parentFrame) : rect->GetFrame();
    own = &frame;
  }
  // What a scroll view holds takes the pointer only inside its viewport, where it is drawn.
  const auto* scroll = object.GetComponent<ScrollRect>();
  const RectTransform* viewport = scroll != nullptr && scroll->IsEnabled() ? scroll->GetViewport() : nullptr;
  if (viewport == nullptr || viewport->GetWorldRect().Contains(point)) {
    const auto& children = object.GetTransform().GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (Graphic* hit = TopHit((*it)->GetGameObject(), own, blocks, raycaster, point)) return hit;
    }
  }
  if (!raycaster || !blocks || own == nullptr) return nullptr;
  Graphic* graphic = object.GetComponent<Graphic>();
  if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->IsRaycastTarget()) return nullptr;
  return own->World().Contains(point) ? graphic : nullptr;
}

// A handler takes events while it is an active and enabled behaviour (or no behaviour at all).
template <class Handler>
bool Takes(Component& component) {
  if (dynamic_cast<Handler*>(&component) == nullptr) return false;
  const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
  return behaviour == nullptr || behaviour->IsActiveAndEnabled();
}

template <class Handler>
bool HasHandler(const GameObject& object) {
  for (const auto& component : object.GetComponentList()) {
    if (Takes<Handler>(*component)) return true;
  }
  return false;
}

template <class Handler>
GameObject* HandlerInParents(GameObject* object) {
  for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->GetParent()) {
    if (HasHandler<Handler>(t->GetGameObject())) return &t->GetGameObject();
  }
  return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
  static EventSystem system;
  return system;
}

void EventSystem::SetPointer(bool down, glm::vec2 position) {
  _sourcePosition = position;
  if (down == _sourceDown) return;
  _sourceDown = down;
  if (_changeCount == MaxChanges) {
    // Process still ends in the source's state; only the flicker in between is lost.
    Log::Warning("Pointer changes beyond 16 in one frame were dropped");
    return;
  }
  _changes[_changeCount++] = Change{down, position};
}

void EventSystem::Process() {
  _pressedThisFrame = false;
  _releasedThisFrame = false;
  // By index: a handler may feed the pointer while its event is delivered.
  for (std::size_t i = 0; i < _changeCount; ++i) {
    const Change change = _changes[i];
    change.Down ? Press(change.Position) : Release(change.Position);
  }
  _changeCount = 0;
  if (_held != _sourceDown) _sourceDown ? Press(_sourcePosition) : Release(_sourcePosition);
  _position = _sourcePosition;
}

void EventSystem::Reset() {
  _changeCount = 0;
  _sourceDown = false;
  _sourcePosition = glm::vec2(0.0f);
  _held = false;
  _pressedThisFrame = false;
  _releasedThisFrame = false;
  _position = glm::vec2(0.0f);
  _pressPosition = glm::vec2(0.0f);
  _pressTarget = nullptr;
  _clickTarget = nullptr;
}

GameObject* EventSystem::GetPressedObject() const { return _pressTarget.Get(); }

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) {
  Canvas::GetRootCanvases(_canvases);
  for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) {
    if (Graphic* hit = TopHit(*(*it)->GetGameObject(), nullptr, true, false, screenPoint)) return hit;
  }
  return nullptr;
}

template <class Handler, class Call>
bool EventSystem::Execute(GameObject* object, Call&& call) {
  if (object == nullptr || !object->IsActiveInHierarchy()) return false;
  // Ids first, then calls: a handler may add or remove components of the object.
  const std::size_t start = _handlers.size();
  for (const auto& component : object->GetComponentList()) {
    if (Takes<Handler>(*component)) _handlers.push_back(component->GetId());
  }
  const std::size_t end = _handlers.size();
  for (std::size_t i = start; i < end; ++i) {
    auto* component = dynamic_cast<Component*>(ResolveObject(_handlers[i]));
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler != nullptr && Takes<Handler>(*component)) call(*handler);
  }
  _handlers.resize(start);
  return end > start;
}

template <class Handler, class Call>
GameObject* EventSystem::ExecuteInParents(GameObject* object, Call&& call) {
  GameObject* target = HandlerInParents<Handler>(object);
  return Execute<Handler>(target, call) ? target : nullptr;
}

void EventSystem::Press(glm::vec2 position) {
  _held = true;
  _pressedThisFrame = true;
  _pressPosition = position;
  Graphic* hit = Raycast(position);
  GameObject* hitObject = hit != nullptr ? hit->GetGameObject() : nullptr;
  const PointerEventData data{position, position};
  GameObject* pressed = ExecuteInParents<IPointerDownHandler>(
      hitObject, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
  GameObject* clickable = HandlerInParents<IPointerClickHandler>(hitObject);
  _pressTarget = pressed != nullptr ? pressed : clickable;
  _clickTarget = clickable;
}

void EventSystem::Release(glm::vec2 position) {
  _held = false;
  _releasedThisFrame = true;
  const PointerEventData data{position, _pressPosition};
  const Ref<GameObject> pressed = _pressTarget;
  const Ref<GameObject> clickable = _clickTarget;
  _pressTarget = nullptr;
  _clickTarget = nullptr;
  Execute<IPointerUpHandler>(pressed.Get(), [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
  // Read after the release handlers ran: one of them may have taken the widget away.
  GameObject* clickTarget = clickable.Get();
  Graphic* hit = Raycast(position);
  GameObject* releasedOn = HandlerInParents<IPointerClickHandler>(hit != nullptr ? hit->GetGameObject() : nullptr);
  if (clickTarget != nullptr && clickTarget == releasedOn) {
    Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
  }
}

}  // namespace Engine::UI
