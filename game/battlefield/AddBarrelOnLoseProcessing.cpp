// The loss count and its free barrels.
#include "game/battlefield/AddBarrelOnLoseProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "game/data/PlayerDataSerializer.h"

namespace Modules::QX::Enemies {

// Counts losses in a row on one level and grants barrels from the second loss on. Run passes each
// entity entering the failed state to OnLoss, which keeps the level and the count between frames.
void AddBarrelOnLoseProcessing::Init(Engine::Ecs::Systems& systems) {
  _failed = &systems.GetWorld().Filter<States::RoundFailedState, States::StateEnter>().End();
}

void AddBarrelOnLoseProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  for (const Engine::Ecs::Entity entity : *_failed) {
    (void)entity;
    OnLoss();
  }
}

void AddBarrelOnLoseProcessing::OnLoss() {
  using Data::PlayerDataSerializer;
  const int level = PlayerLevel::ProgressionInfo::CurrentLevel;
  // Losing on levels 4, 5 and 4 again starts at 1 each time, as only the last level is remembered.
  if (level != _lastLoseLevel) {
    _lastLoseLevel = level;
    _loseCount = 1;
    return;
  }
  const int previous = _loseCount;
  _loseCount = previous + 1;
  // Tests the count before this loss, so this grant comes on the second loss only.
  if (previous == 1 && PlayerDataSerializer::GetBarrelsBought() <= 1) PlayerDataSerializer::AddBarrelsBought(1);
  if (_loseCount >= 3) {
    const int bought = PlayerDataSerializer::GetBarrelsBought();
    if (bought == 0) PlayerDataSerializer::AddBarrelsBought(2);
    if (bought == 1) PlayerDataSerializer::AddBarrelsBought(1);
  }
}

}  // namespace Modules::QX::Enemies
