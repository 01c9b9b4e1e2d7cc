// The hero's death and the revive offer's opening.
#include "game/hero/PlayerDestroyer.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/PlayerReviveUI.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Hero {

void PlayerDestroyer::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _dying = &_world->Filter<Player, Flow::DestroySignal>().Exc<ReviveInProgressTag>().End();
  _reviveViews = &_world->Filter<Rewarded::PlayerReviveView>().End();
}

void PlayerDestroyer::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0) return;
  for (const Engine::Ecs::Entity hero : *_dying) Die(hero);
}

void PlayerDestroyer::Die(Engine::Ecs::Entity hero) {
  Player& player = _world->GetPool<Player>().Get(hero);
  if (PlayerAnimations* animations = player.Animations.Get()) animations->OnDeath();
  if (const Engine::UI::Slider* bar = player.HPBar.Get()) Data::PlayerDataSerializer::SaveHP(bar->GetMaxValue());

  _isReviveShow = false;
  // Asked of the SDK itself: the facade's debug switch that fakes rewards does not open revives.
  if (Engine::Services::Ads().IsRewardedVideoAvailable()) TryOfferRevive();

  if (_isReviveShow) {
    _world->GetPool<ReviveInProgressTag>().GetOrAdd(hero);
    _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = true;
  } else {
    _world->GetPool<PlayerDeadTag>().GetOrAdd(hero);
  }
}

void PlayerDestroyer::TryOfferRevive() {
  // A screen never shown has no view yet: asking for it creates it, and it starts its own offer.
  if (_reviveViews->GetEntitiesCount() == 0) {
    RequestReviveScreen();
    return;
  }
  auto& views = _world->GetPool<Rewarded::PlayerReviveView>();
  for (const Engine::Ecs::Entity entity : *_reviveViews) {
    Rewarded::PlayerReviveUI* screen = views.Get(entity).View.Get();
    if (screen != nullptr && screen->CanShow()) RequestReviveScreen();
  }
}

void PlayerDestroyer::RequestReviveScreen() {
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::Revive);
  _isReviveShow = true;
}

}  // namespace Modules::QX::Hero
