// The start of play.
#include "game/flow/OnGamePlayStateEnter.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/render/RenderSettings.h"
#include "framework/states/Components.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Flow {

void OnGamePlayStateEnter::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _entered = &_world->Filter<States::GamePlayState, States::StateEnter>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
}

void OnGamePlayStateEnter::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_entered->GetEntitiesCount() == 0) return;
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::GamePlay);
  Screens::HideLayer(*_world, Screens::Layers::PanelLayer);
  Engine::Render::RenderSettings::SetFog(false);
  // A revive offer left open by the last try (declined, or the round left) ends here.
  auto& heroes = _world->GetPool<Hero::Player>();
  auto& reviving = _world->GetPool<Hero::ReviveInProgressTag>();
  for (const Engine::Ecs::Entity entity : *_heroes) {
    Hero::Player& hero = heroes.Get(entity);
    if (Hero::PlayerAnimations* animations = hero.Animations.Get()) animations->OnGameStart();
    hero.SetHP(hero.CurrentHP);
    reviving.Del(entity);
  }
  // Later: each allied archer tower is shown exactly when its upgrade's level is above 0 (with
  // the allies).
}

}  // namespace Modules::QX::Flow
