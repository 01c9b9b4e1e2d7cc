// The barrel purchase.
#include "game/battlefield/BuyBarrelProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/currency/WalletsFacade.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/battlefield/BarrelTemplate.h"
#include "game/battlefield/BuyBarrelButton.h"
#include "game/enemies/Components.h"
#include "game/flow/Wall.h"
#include "game/flow/WorldComponents.h"

namespace Modules::QX::Enemies {

namespace {

// Turns the waiting BuyBarrelSignal entities into at most one purchase per run. Run checks the
// balance, tries the levels in turn until PlaceBarrel fills a slot, and only then takes the cost,
// counts the barrel and tells the buttons. StrongWallLevel picks the wall variant and reads
// missing upgrades, or a missing entry, as level 0. The signals are read here, not deleted.
int StrongWallLevel(const Data::PlayerUpgrades* upgrades) {
  if (upgrades == nullptr) return 0;
  const auto found = upgrades->BonusLevels.find(Data::PlayerUpgradeType::StrongWall);
  return found != upgrades->BonusLevels.end() ? found->second : 0;
}

}  // namespace

void BuyBarrelProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
  injector.Fill(_wallets);
}

void BuyBarrelProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<BuyBarrelSignal>().End();
  _levels = &_world->Filter<Flow::Level>().End();
}

void BuyBarrelProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _config == nullptr || _wallets == nullptr) return;
  Currency::Wallet& player = _wallets->Player();
  // A balance equal to the cost is enough: at a cost of 50, 50 coins buy a barrel and leave 0,
  // while 49 buy nothing.
  if (player.Amount() < _config->BarrelCost) return;
  for (const Engine::Ecs::Entity level : *_levels) {
    // Placement comes before payment, so a level with a full wall costs nothing and the next one
    // is tried. The return after the first success keeps it to one charge.
    if (!PlaceBarrel(level)) continue;
    player.SetAmount(player.Amount() - _config->BarrelCost);
    Data::PlayerDataSerializer::AddBarrelsBought(1);
    CompleteButtons();
    return;
  }
}

bool BuyBarrelProcessing::PlaceBarrel(Engine::Ecs::Entity level) {
  const Flow::Level& data = _world->GetPool<Flow::Level>().Get(level);
  const Flow::Wall* wall = Data::PlayerUpgradesExtension::GetUpgrade(data.Walls, StrongWallLevel(_upgrades)).Get();
  if (wall == nullptr) return false;
  for (const Engine::Ref<Engine::GameObject>& slot : wall->GetBarrels()) {
    Engine::GameObject* object = slot.Get();
    // The object's own active flag marks the slot as taken. It ignores the parents, so a hidden
    // wall does not make a used slot look free.
    if (object == nullptr || object->IsActiveSelf()) continue;
    BarrelTemplate* barrel = object->GetComponent<BarrelTemplate>();
    if (barrel == nullptr) continue;
    object->SetActive(true);
    barrel->Spawn(_world->NewEntity(), *_world);
    return true;
  }
  return false;
}

void BuyBarrelProcessing::CompleteButtons() {
  auto& signals = _world->GetPool<BuyBarrelSignal>();
  for (const Engine::Ecs::Entity entity : *_signals) {
    // Buttons from all the signals complete, although one barrel was placed; a signal whose button
    // is gone is skipped.
    if (BuyBarrelButton* button = signals.Get(entity).Clicked.Get()) button->OnBuyComplete();
  }
}

}  // namespace Modules::QX::Enemies
