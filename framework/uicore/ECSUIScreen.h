// The root of a screen template. The screen core copies the template on the screen's first
// request and initialises the copy: its switchers learn their screen, the screen stretches over
// the screens root, and its parts (AUIEntity) register themselves with the screen's entity.
//
// Showing runs the show chain of switchers from its first one (or, with an empty chain,
// activates the object) and then fires the editor-bound show event, which carries the screen
// parts' show hooks; hiding fires the hide event and then runs the hide chain. A timed switcher
// holds the screen's lock while it runs, and every new show or hide first releases the lock,
// stopping the holder's chain, so that the latest request is the one that plays out.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Event.h"

namespace Modules::UICore {

class AScreenSwitcher;
class AUIEntity;

class ECSUIScreen : public Engine::CloneComponent<ECSUIScreen> {
 public:
  using Chain = std::vector<Engine::Ref<AScreenSwitcher>>;

  int ID = 0;
  int Layer = 0;

  virtual ECSUIScreen& Init(Engine::Ecs::World& world, Engine::Ecs::Entity entity, int id, int layer);
  virtual void Show();
  virtual void Hide();

  const Chain& ShowSwitchersChain() const { return _showSwitchersChain; }
  const Chain& HideSwitchersChain() const { return _hideSwitchersChain; }
  Engine::UI::Event<>& OnShow() { return _onShow; }
  Engine::UI::Event<>& OnHide() { return _onHide; }

  // Stops the chain of the switcher that held the lock, if any, and hands the lock over.
  void LockSwithcer(AScreenSwitcher* switcher);
  // Clears the lock; stops the holder's chain only when `checkLock` is set.
  void UnlockSwithcer(bool checkLock);
  AScreenSwitcher* LockHolder() const;

  // The switcher after position `current` of `chain`, or null beyond its end.
  static AScreenSwitcher* Next(const Chain& chain, int current);

  // Asks the screen core for this screen. For editor-bound events: no code calls it.
  void ShowSelf();

  // Content and tests set these before the screen is initialised.
  void SetExtensions(std::vector<Engine::Ref<AUIEntity>> extensions) { _extensions = std::move(extensions); }
  void SetShowSwitchersChain(Chain chain) { _showSwitchersChain = std::move(chain); }
  void SetHideSwitchersChain(Chain chain) { _hideSwitchersChain = std::move(chain); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Enable();
  void Disable();
  void StretchOverParent();

  std::vector<Engine::Ref<AUIEntity>> _extensions;
  Chain _showSwitchersChain;
  Chain _hideSwitchersChain;
  Engine::UI::Event<> _onShow;
  Engine::UI::Event<> _onHide;
  Engine::Ref<AScreenSwitcher> _lock;
  Engine::Ecs::World* _world = nullptr;
};

}  // namespace Modules::UICore

LF_TYPE_NAME(Modules::UICore::ECSUIScreen, "Modules.UICore.ECSUIScreen");
