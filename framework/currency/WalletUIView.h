// The view component of a wallet label: one entity per WalletUI of a created screen.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace Modules::Currency {

class WalletUI;

struct WalletUIView {
  Engine::Ref<WalletUI> View;
};

}  // namespace Modules::Currency

LF_TYPE_NAME(Modules::Currency::WalletUIView, "Modules.Currency.WalletUIView");
