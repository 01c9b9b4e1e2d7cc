// A screen part that shows one wallet's amount in a label. When its screen is created it
// registers itself as a WalletUIView entity; WalletUISystem writes the label from then on.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "framework/currency/WalletType.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::Currency {

class WalletUI : public Engine::CloneComponent<WalletUI, UICore::AUIEntity> {
 public:
  WalletType Wallet = WalletType::Player;
  Engine::Ref<Engine::UI::Label> Text;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Modules::Currency

LF_TYPE_NAME(Modules::Currency::WalletUI, "Modules.Currency.WalletUI");
