// The start of play.
#include "game/flow/OnGamePlayStateEnter.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/render/RenderSettings.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/Components.h"
#include "game/data/PlayerUpgrades.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Flow {

// Acts only on the frame in which an entity carries both GamePlayState and StateEnter, found
// through the filters built in Init. Screens and fog change first, then each hero is readied, and
// the towers come last. The injected upgrades serve the tower step alone, so nothing before it
// depends on them.
void OnGamePlayStateEnter::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_upgrades); }

void OnGamePlayStateEnter::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _entered = &_world->Filter<States::GamePlayState, States::StateEnter>().End();
  _heroes = &_world->Filter<Hero::Player>().End();
  _towers = &_world->Filter<PlayerAssistants::Archer, ViewHub::OrvaneView>().End();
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
    // Hands the hero's own current health back to SetHP, so the start of play asks for no refill.
    hero.SetHP(hero.CurrentHP);
    // Called for every hero without a Has test, so Del must accept an entity that lacks the tag.
    reviving.Del(entity);
  }
  // Without upgrade data the towers keep whatever visibility they had; the heroes are already done
  // by now.
  if (_upgrades == nullptr) return;
  for (const Engine::Ecs::Entity tower : *_towers) {
    // The level is looked up by the tower's own type: level 0 switches its object off, level 1 or
    // more switches it on.
    const int level = _upgrades->BonusLevel(_world->GetPool<PlayerAssistants::Archer>().Get(tower).Type);
    if (Engine::GameObject* object = _world->GetPool<ViewHub::OrvaneView>().Get(tower).EngineObject.Get())
      object->SetActive(level > 0);
  }
}

}  // namespace Modules::QX::Flow
