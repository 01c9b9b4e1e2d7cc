// Writing wallet amounts into their labels.
#include "framework/currency/WalletUISystem.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/CurrencyChangedSignal.h"
#include "framework/currency/WalletUI.h"
#include "framework/currency/WalletUIView.h"
#include "framework/uicore/Components.h"

namespace Modules::Currency {

// Pulls wallet amounts into labels when something signals a change. Init caches the world and
// three filters; Run tests two of them by count and walks the third.
void WalletUISystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signal = &_world->Filter<CurrencyChangedSignal>().End();
  _view = &_world->Filter<WalletUIView>().End();
  _uiUpdate = &_world->Filter<UICore::UIUpdate>().End();
}

void WalletUISystem::Run(Engine::Ecs::Systems& /*systems*/) {
  // One entity in either filter is enough, and five signals in a frame still cost a single pass
  // over the labels.
  if (_signal->GetEntitiesCount() == 0 && _uiUpdate->GetEntitiesCount() == 0) return;
  if (_wallets == nullptr) return;
  auto& views = _world->GetPool<WalletUIView>();
  for (const Engine::Ecs::Entity entity : *_view) {
    const WalletUI* ui = views.Get(entity).View.Get();
    // A destroyed part reads as null; skipping it lets the remaining labels refresh.
    if (ui == nullptr) continue;
    if (Engine::UI::Label* label = ui->Text.Get()) label->SetText("{0}", _wallets->Get(ui->Wallet).Amount());
  }
}

}  // namespace Modules::Currency
