// The hero levels' write-through.
#include "game/meta/SaveHeroesLevel.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/meta/Components.h"

namespace Modules::QX::PlayerHeroes {

// Gathers the run state's hero levels into one list and hands it to the serializer when a save
// signal is present. The list is sized once, here, and its size bounds the loop in Run, so it must
// keep one entry per hero type.
SaveHeroesLevel::SaveHeroesLevel() : _levels(Data::PlayerSkinTypeCount, 0) {}

void SaveHeroesLevel::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_upgrades); }

void SaveHeroesLevel::Init(Engine::Ecs::Systems& systems) {
  _signals = &systems.GetWorld().Filter<SaveHeroesLevelSignal>().End();
}

void SaveHeroesLevel::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _upgrades == nullptr) return;
  // Overwrites each entry, so no level from an earlier save is carried over.
  for (std::size_t i = 0; i < _levels.size(); ++i) {
    _levels[i] = _upgrades->GetHeroesLevel(static_cast<Data::PlayerSkinType>(i));
  }
  Data::PlayerDataSerializer::SaveHeroesLevel(_levels);
}

}  // namespace Modules::QX::PlayerHeroes
