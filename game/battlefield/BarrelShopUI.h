// The barrel shop panel: a row of buy buttons, as many active as there are barrels left to buy
// (buttons less barrels bought). A click posts BuyBarrelSignal; BuyBarrelProcessing pays and
// places the barrel. The shops' availability check tells it whether the player can pay.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ecs/Fwd.h"
#include "engine/tween/Handles.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

class BuyBarrelButton;

class BarrelShopUI : public Engine::CloneComponent<BarrelShopUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound to the screen's show event.
  void OnShow();
  void ShowButtons();
  void SetAvailable(bool value);
  void Buy(BuyBarrelButton& button);

  const std::vector<Engine::Ref<BuyBarrelButton>>& GetButtons() const { return _buttons; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<Engine::Ref<BuyBarrelButton>> _buttons;
  Engine::Ref<Data::GameConfig> _config;
  Engine::Ecs::World* _world = nullptr;
  Engine::Tween::SequenceHandle _tween;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::BarrelShopUI, "Modules.QX.Enemies.BarrelShopUI");
