// Level-up checks.
#include "game/progression/PlayerPowerUpChecker.h"

#include "engine/core/Time.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerExperienceConfig.h"
#include "game/flow/Components.h"
#include "game/progression/Components.h"
#include "game/screens/LevelAndExpUI.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Progression {

// Entry n of ExpToEachLevel is the threshold of level n, counted from 0. With thresholds 10 and
// 25, a run at level -1 rises at exactly 10 points; at level 1 the next index, 2, equals the count
// and the answer is no. The bounds are tested first because the index is used unchecked.
bool PlayerPowerUpChecker::CanPowerUp(const PlayerExperience& exp, const Data::PlayerExperienceConfig& config) {
  const int next = exp.CurrentLevel + 1;
  return next >= 0 && next < config.Count() &&
         exp.ExperiencePoints >= static_cast<float>(config.ExpToEachLevel[static_cast<std::size_t>(next)]);
}

void PlayerPowerUpChecker::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void PlayerPowerUpChecker::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _delayed = &_world->Filter<DelayedPowerUpCheck>().End();
  _signals = &_world->Filter<NewExpSignal>().End();
  _experience = &_world->Filter<PlayerExperience>().End();
  _widgets = &_world->Filter<Screens::LevelAndExpUIView>().End();
}

void PlayerPowerUpChecker::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr) return;
  auto& delayed = _world->GetPool<DelayedPowerUpCheck>();
  // With a delay of 0.25 and frames of 0.1 seconds, 0.15 and 0.05 remain after two frames and the
  // third runs the check. The component then goes, so the check happens once, whether or not a
  // level was gained.
  for (const Engine::Ecs::Entity entity : *_delayed) {
    float& delay = delayed.Get(entity).Delay;
    // Real time: play stands paused while it counts.
    delay -= Engine::Time::UnscaledDeltaTime();
    if (delay > 0.0f) continue;
    PowerUpCheck();
    delayed.Del(entity);
  }

  auto& signals = _world->GetPool<NewExpSignal>();
  auto& experiences = _world->GetPool<PlayerExperience>();
  for (const Engine::Ecs::Entity entity : *_signals) {
    if (!signals.Get(entity).IsLoaded) {
      PowerUpCheck();
      continue;
    }
    for (const Engine::Ecs::Entity holder : *_experience) {
      PlayerExperience& exp = experiences.Get(holder);
      // Sets the level straight from the points, with no PowerUpSignal, pause or screen request,
      // so loading a run does not open the choice.
      exp.CurrentLevel = _config->GetLevel(exp.ExperiencePoints);
      ShowLevel(exp);
    }
  }
}

// Tests one threshold and does not loop. With thresholds 10 and 25 and 30 points, a run at level
// -1 reaches 0 in this call and needs another check to reach 1.
void PlayerPowerUpChecker::PowerUpCheck() {
  auto& experiences = _world->GetPool<PlayerExperience>();
  for (const Engine::Ecs::Entity entity : *_experience) {
    PlayerExperience& exp = experiences.Get(entity);
    if (!CanPowerUp(exp, *_config)) continue;
    ++exp.CurrentLevel;
    Screens::RequestScreen(*_world, Screens::Layers::BonusLayer, Screens::BonusLayer::PlayerBonuses);
    _world->GetPool<PowerUpSignal>().Add(_world->NewEntity());
    _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = true;
    // Comes after the increment, so the widgets show the level just reached.
    ShowLevel(exp);
  }
}

void PlayerPowerUpChecker::ShowLevel(const PlayerExperience& exp) {
  auto& widgets = _world->GetPool<Screens::LevelAndExpUIView>();
  // The same bound as in CanPowerUp: with a count of 3 the levels are 0 to 2, and level 2 is the
  // maximum because no threshold follows it.
  const bool isMax = exp.CurrentLevel + 1 >= _config->Count();
  for (const Engine::Ecs::Entity widget : *_widgets) {
    if (Screens::LevelAndExpUI* view = widgets.Get(widget).View) {
      view->ChangeLevel(exp.CurrentLevel, isMax);
      view->ChangeExp(static_cast<int>(exp.ExperiencePoints));
    }
  }
}

}  // namespace Modules::QX::Progression
