// The barrel shop panel.
#include "game/battlefield/BarrelShopUI.h"

#include "engine/ecs/World.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/battlefield/BuyBarrelButton.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Shows a buy button for each barrel still to be bought and turns a click into a BuyBarrelSignal.
// Init hands the buttons this panel and the price before ShowButtons picks the active ones, and
// OnShow picks again from the current bought count. Buy changes neither money nor count itself.
void BarrelShopUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  world.GetPool<BarrelShopUIView>().GetOrAdd(screen).View = this;
  const int cost = _config ? _config->BarrelCost : 0;
  for (const Engine::Ref<BuyBarrelButton>& button : _buttons) {
    if (BuyBarrelButton* b = button.Get()) b->Init(*this, cost);
  }
  world.GetPool<BarrelShopSpawnedTag>().GetOrAdd(screen);
  ShowButtons();
}

void BarrelShopUI::OnShow() { ShowButtons(); }

void BarrelShopUI::ShowButtons() {
  // Three buttons with one barrel bought give 2, so buttons 0 and 1 show and 2 hides. The cast
  // keeps the result signed: more bought than buttons goes below zero and hides them all.
  const int toBuy = static_cast<int>(_buttons.size()) - Data::PlayerDataSerializer::GetBarrelsBought();
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    if (BuyBarrelButton* button = _buttons[i].Get()) button->SetActive(static_cast<int>(i) < toBuy);
  }
}

void BarrelShopUI::SetAvailable(bool value) {
  for (const Engine::Ref<BuyBarrelButton>& button : _buttons) {
    if (BuyBarrelButton* b = button.Get()) b->SetAvailable(value);
  }
}

void BarrelShopUI::Buy(BuyBarrelButton& button) {
  // Covers a click before Init has set the world or after that world is gone.
  if (!Engine::Ecs::World::Exists(_world)) return;
  _world->GetPool<BuyBarrelSignal>().Add(_world->NewEntity()).Clicked = &button;
}

void BarrelShopUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_buttons", _buttons, Engine::Optional);
  visitor.Field("_config", _config, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
