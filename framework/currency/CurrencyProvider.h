// Systems provider asset of the wallets: the group "currency", the application container's
// facade (bound to this world) injected into the main group, and at the end of the frame a
// second refresh of the wallet labels followed by the removal of CurrencyChangedSignal.
// Without an application container (the game scene started by itself) the group gets a facade
// of 3 wallets of its own.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/ecs/ISystemsProvider.h"

namespace Modules::Currency {

class CurrencyProvider : public Engine::Asset, public Ecs::ISystemsProvider {
 public:
  std::unique_ptr<Engine::Ecs::Systems> GetSystems(Engine::Ecs::World& world,
                                                   Engine::Ecs::Systems& endFrame,
                                                   Engine::Ecs::Systems& mainSystems) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::Currency

LF_TYPE_NAME(Modules::Currency::CurrencyProvider, "Modules.Currency.CurrencyProvider");
