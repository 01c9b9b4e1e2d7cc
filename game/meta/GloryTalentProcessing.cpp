// The Glory talent's free pick.
#include "game/meta/GloryTalentProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/uicore/Components.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/screens/ScreenIds.h"

namespace Modules::QX::PlayerTalents {

namespace {

// Watches for the run in which the loading view's hidden signal and a play state exist together,
// and on wave 1 with the Glory talent bought adds a screen request for the upgrade choice. The
// same run schedules a callback that looks through the UIScreen entities later and adds the pause
// signal. The two constants below are used both by the request and by that later check, so both
// name the same screen.
constexpr int ChoiceLayer = static_cast<int>(Screens::Layers::BonusLayer);
constexpr int ChoiceScreen = static_cast<int>(Screens::BonusLayer::PlayerBonuses);

}  // namespace

void GloryTalentProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_heroesConfig); }

void GloryTalentProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _hidden = &_world->Filter<Flow::LoadingViewHiddenSignal>().End();
  _play = &_world->Filter<States::GamePlayState>().End();
}

void GloryTalentProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // A missing config counts as the talent not being bought.
  if (_hidden->GetEntitiesCount() == 0 || _play->GetEntitiesCount() == 0 || _heroesConfig == nullptr) return;
  if (PlayerLevel::ProgressionInfo::GetWave() != 1) return;
  if (!_heroesConfig->IsRankTalentBought(PlayerHeroes::RankUpgradeType::Glory)) return;

  UICore::ShowScreenTag& show = _world->GetPool<UICore::ShowScreenTag>().Add(_world->NewEntity());
  show.Layer = ChoiceLayer;
  show.ID = ChoiceScreen;
  // The callback runs after this call has returned, so it captures the world pointer alone and
  // does not depend on this system still existing.
  Engine::Ecs::World* world = _world;
  Engine::Tween::Default().DelayedCall(
      PauseDelay, [world] { PauseWhileChoiceShown(world); }, /*ignoreTimeScale=*/true);
}

void GloryTalentProcessing::PauseWhileChoiceShown(Engine::Ecs::World* world) {
  // The world can be torn down during the delay. Exists comes first because IsAlive is called
  // through the pointer, which must not be followed for a world that is gone.
  if (!Engine::Ecs::World::Exists(world) || !world->IsAlive()) return;
  auto& screens = world->GetPool<UICore::UIScreen>();
  for (const Engine::Ecs::Entity entity : world->Filter<UICore::UIScreen>().End()) {
    const UICore::UIScreen& screen = screens.Get(entity);
    // A screen entity whose Active is false does not count as shown.
    if (screen.Layer != ChoiceLayer || screen.ID != ChoiceScreen || !screen.Active) continue;
    world->GetPool<Flow::SetPauseSignal>().Add(world->NewEntity()).SetPause = true;
    return;
  }
}

}  // namespace Modules::QX::PlayerTalents
