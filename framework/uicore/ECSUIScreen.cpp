// Showing, hiding and locking a screen.
#include "framework/uicore/ECSUIScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/uicore/AUIEntity.h"
#include "framework/uicore/ScreenRequest.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::UICore {

// Init ties a copied screen to its world, ids, switchers and parts; Show and Hide then drive the
// switcher chains. They share `_lock`: a chain still holding it is stopped before the next one
// starts. Parts are initialised last, so they find the ids set and the rect already stretched.
// Empty references in the three lists are skipped.
ECSUIScreen& ECSUIScreen::Init(Engine::Ecs::World& world, Engine::Ecs::Entity entity, int id, int layer) {
  for (const auto& switcher : _showSwitchersChain) {
    if (switcher) switcher->Init(*this);
  }
  for (const auto& switcher : _hideSwitchersChain) {
    if (switcher) switcher->Init(*this);
  }
  _world = &world;
  ID = id;
  Layer = layer;
  StretchOverParent();
  for (const auto& extension : _extensions) {
    if (extension) extension->Init(world, entity);
  }
  return *this;
}

// Sets anchors and pivot but writes no offsets or size; an object without a RectTransform is left
// as it is.
void ECSUIScreen::StretchOverParent() {
  if (auto* rect = GetGameObject()->GetComponent<Engine::UI::RectTransform>()) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
  }
}

void ECSUIScreen::Show() {
  Enable();
  _onShow.Invoke();
}

void ECSUIScreen::Hide() {
  // Fired first, so that listeners run before the hide chain or the deactivation touches the
  // object.
  _onHide.Invoke();
  Disable();
}

void ECSUIScreen::Enable() {
  UnlockSwithcer(true);
  // A non-empty chain takes over activation entirely; the object is not activated here as well.
  if (_showSwitchersChain.empty()) {
    GetGameObject()->SetActive(true);
  } else if (AScreenSwitcher* first = _showSwitchersChain.front().Get()) {
    first->Show(0);
  }
}

void ECSUIScreen::Disable() {
  UnlockSwithcer(true);
  // A switcher's hide step passes on along the hide chain only, so with an empty hide chain
  // just the show chain's first switcher undoes its step.
  if (!_hideSwitchersChain.empty()) {
    if (AScreenSwitcher* first = _hideSwitchersChain.front().Get()) first->Hide(0);
  } else if (!_showSwitchersChain.empty()) {
    if (AScreenSwitcher* first = _showSwitchersChain.front().Get()) first->Hide(0);
  } else {
    GetGameObject()->SetActive(false);
  }
}

void ECSUIScreen::LockSwithcer(AScreenSwitcher* switcher) {
  // There is no test for the same switcher: one that locks again while holding the lock has its
  // own chain stopped first.
  if (AScreenSwitcher* holder = _lock.Get()) holder->StopChain();
  _lock = switcher;
}

void ECSUIScreen::UnlockSwithcer(bool checkLock) {
  if (checkLock) {
    if (AScreenSwitcher* holder = _lock.Get()) holder->StopChain();
  }
  _lock = nullptr;
}

AScreenSwitcher* ECSUIScreen::LockHolder() const { return _lock.Get(); }

AScreenSwitcher* ECSUIScreen::Next(const Chain& chain, int current) {
  const int next = current + 1;
  // In a chain of three, `current` 1 gives position 2, 2 gives null and -1 gives the first
  // switcher. The test for negatives comes before the cast, which would turn them into huge
  // indices.
  if (next < 0 || static_cast<std::size_t>(next) >= chain.size()) return nullptr;
  return chain[static_cast<std::size_t>(next)].Get();
}

void ECSUIScreen::ShowSelf() {
  // The world goes with the bootstrap that built it; a screen outliving it asks no one.
  if (_world == nullptr || !Engine::Ecs::World::Exists(_world) || !_world->IsAlive()) return;
  RequestScreen(*_world, Layer, ID);
}

void ECSUIScreen::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // Values read for ID and Layer last until Init overwrites them with its arguments. `_lock` and
  // `_world` are run-time state and are not visited.
  visitor.Field("ID", ID, Engine::Optional);
  visitor.Field("Layer", Layer, Engine::Optional);
  visitor.Field("_extensions", _extensions, Engine::Optional);
  visitor.Field("_showSwitchersChain", _showSwitchersChain, Engine::Optional);
  visitor.Field("_hideSwitchersChain", _hideSwitchersChain, Engine::Optional);
  _onShow.Visit(visitor, "_onShow");
  _onHide.Visit(visitor, "_onHide");
}

}  // namespace Modules::UICore
