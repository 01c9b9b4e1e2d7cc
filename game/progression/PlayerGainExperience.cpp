// Experience from kills.
#include "game/progression/PlayerGainExperience.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/progression/Components.h"
#include "game/screens/LevelAndExpUI.h"

namespace Modules::QX::Progression {

void PlayerGainExperience::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _playing = &_world->Filter<States::GamePlayState>().End();
  // Both components are needed: a destroyed entity without ExpGiver adds nothing.
  _killed = &_world->Filter<Enemies::ExpGiver, Flow::DestroySignal>().End();
  _experience = &_world->Filter<PlayerExperience>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _widgets = &_world->Filter<Screens::LevelAndExpUIView>().End();
}

void PlayerGainExperience::Run(Engine::Ecs::Systems& /*systems*/) {
  // Kills in a frame outside the play state are skipped, not saved up for later.
  if (_playing->GetEntitiesCount() == 0 || _killed->GetEntitiesCount() == 0) return;

  // Summed first, so that the frame's kills lead to one save and at most one check signal for an
  // experience entity: gains of 5 and 7 are added as a single 12.
  float gained = 0.0f;
  auto& givers = _world->GetPool<Enemies::ExpGiver>();
  for (const Engine::Ecs::Entity entity : *_killed) gained += givers.Get(entity).ExpGain;

  auto& experiences = _world->GetPool<PlayerExperience>();
  auto& widgets = _world->GetPool<Screens::LevelAndExpUIView>();
  for (const Engine::Ecs::Entity entity : *_experience) {
    PlayerExperience& experience = experiences.Get(entity);
    experience.ExperiencePoints += gained;
    // Stores the new total, not the gain, and does so while paused too.
    Data::PlayerDataSerializer::SavePlayerExp(experience.ExperiencePoints);
    // While paused (an open choice) the experience still counts; its level-up waits for the
    // next kill or the delayed check of the closing choice.
    if (_paused->GetEntitiesCount() == 0) _world->GetPool<NewExpSignal>().Add(_world->NewEntity());
    // The display follows even while paused. The cast drops the fraction, so 12.7 points show as
    // 12, while the component keeps the exact value.
    for (const Engine::Ecs::Entity widget : *_widgets) {
      if (Screens::LevelAndExpUI* view = widgets.Get(widget).View) {
        view->ChangeExp(static_cast<int>(experience.ExperiencePoints));
      }
    }
  }
}

}  // namespace Modules::QX::Progression
