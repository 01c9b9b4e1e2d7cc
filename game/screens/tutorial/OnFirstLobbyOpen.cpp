// The lobby hint.
#include "game/screens/tutorial/OnFirstLobbyOpen.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/currency/WalletsFacade.h"
#include "game/data/TutorialConfig.h"
#include "game/flow/Components.h"
#include "game/screens/tutorial/Components.h"
#include "game/screens/tutorial/HintWidgets.h"

namespace Modules::QX::Tutorial {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Shows the lobby hint once the wallet, the marker and the view are all there. Inject supplies the
// configuration and the wallets, Init builds the two filters, and Run polls them until its
// conditions hold together, then fades the hint in, clears the markers and stores the key that
// stops later runs.
void OnFirstLobbyOpen::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_wallets);
}

void OnFirstLobbyOpen::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _lobbyOpened = &_world->Filter<Flow::ShownTTSTag>().End();
  _views = &_world->Filter<OnFirstLobbyOpenUIView>().End();
}

void OnFirstLobbyOpen::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_lobbyOpened->GetEntitiesCount() == 0 || _views->GetEntitiesCount() == 0 || _wallets == nullptr ||
      PlayerPrefs::HasKey(SAVE_KEY))
    return;
  const float minimum = _config != nullptr ? _config->MinMoneyToShowTalentTutorial : 500.0f;
  // Returning here leaves the markers in place, so the test repeats on the next run. Without a
  // configuration the bar is 500: an amount of 499 returns and 500 goes on.
  if (static_cast<float>(_wallets->Player().Amount()) < minimum) return;
  const float fadeIn = _config != nullptr ? _config->FirstLobbyAnimTime : 0.0f;
  auto& views = _world->GetPool<OnFirstLobbyOpenUIView>();
  for (const Engine::Ecs::Entity entity : *_views) {
    OnFirstLobbyOpenUI* view = views.Get(entity).View.Get();
    if (view == nullptr) continue;
    view->GetGameObject()->SetActive(true);
    view->SetAlpha(1.0f, fadeIn);
  }
  auto& tags = _world->GetPool<Flow::ShownTTSTag>();
  for (const Engine::Ecs::Entity entity : *_lobbyOpened) tags.Del(entity);
  // With the key stored, HasKey above ends later runs early.
  PlayerPrefs::SetInt(SAVE_KEY, 1);
  PlayerPrefs::Save();
}

}  // namespace Modules::QX::Tutorial
