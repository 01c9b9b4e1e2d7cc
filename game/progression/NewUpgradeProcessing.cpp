// Upgrade levels: raise or re-apply, mirror, record.
#include "game/progression/NewUpgradeProcessing.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/progression/Components.h"

namespace Modules::QX::Progression {

using Data::PlayerUpgradeType;

void NewUpgradeProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_upgrades); }

void NewUpgradeProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Flow::NewUpgradeSignal>().End();
  _history = &_world->Filter<BonusHistory>().End();
  _last = &_world->Filter<LastUpgradedBonus>().End();
  _experience = &_world->Filter<PlayerExperience>().End();
  _picks.reserve(8);
}

// Takes the frame's signals one by one in three steps: Apply settles the level, RememberLast notes
// it, and real picks are gathered for RecordPicks. Replays change levels and the last upgrade but
// never enter the history.
void NewUpgradeProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0) return;
  // Made on the first signal, so that RecordPicks has an entity to write to.
  if (_history->GetEntitiesCount() == 0) _world->GetPool<BonusHistory>().Add(_world->NewEntity());

  // A reference, not a copy: Apply changes the entries in place, and the one SaveBonuses call at
  // the end passes on the whole list.
  std::vector<int>& stored = Data::PlayerDataSerializer::GetBonuses();
  _picks.clear();
  auto& signals = _world->GetPool<Flow::NewUpgradeSignal>();
  for (const Engine::Ecs::Entity entity : *_signals) {
    const Flow::NewUpgradeSignal signal = signals.Get(entity);
    const auto index = static_cast<std::size_t>(signal.Upgrade);
    // Also guards the unchecked indexing in Apply. A negative value becomes a huge index in the
    // cast and is caught here too.
    if (index >= stored.size()) {
      // Only a value outside the enum gets here: it has no level to raise.
      Engine::Log::Error(fmt::format("Upgrade signal for unknown type {}", static_cast<int>(signal.Upgrade)));
      continue;
    }
    const int level = Apply(stored, signal.Upgrade, signal.IsLoadBonus);
    if (!signal.IsLoadBonus) _picks.push_back(signal.Upgrade);
    RememberLast(signal.Upgrade, level);
  }
  RecordPicks();
  Data::PlayerDataSerializer::SaveBonuses(stored);
}

// The level comes from the stored entry itself, so two picks of one type in a frame both count: a
// stored 2 becomes 3, then 4. A replay leaves the entry as it is, apart from the wall's minimum.
int NewUpgradeProcessing::Apply(std::vector<int>& stored, PlayerUpgradeType type, bool isLoadBonus) {
  int& entry = stored[static_cast<std::size_t>(type)];
  if (!isLoadBonus) ++entry;
  int level = entry;
  switch (type) {
    case PlayerUpgradeType::MoreHP:
      _world->GetPool<Hero::AddMoreHPSignal>().Add(_world->NewEntity()).IsLoaded = isLoadBonus;
      break;
    // Heal and Money return early: their stored levels rise, but BonusLevels gets no entry for
    // them here.
    case PlayerUpgradeType::Heal:
      if (!isLoadBonus) _world->GetPool<HealSignal>().Add(_world->NewEntity());
      return level;
    // The minimum is written back to the entry as well, so after a replay of a stored 0 the next
    // pick gives level 2, not 1.
    case PlayerUpgradeType::StrongWall:
      // Level 1 is the plain wall: a run always has at least that.
      if (level == 0) entry = level = 1;
      _world->GetPool<UpdateWallSignal>().Add(_world->NewEntity());
      break;
    case PlayerUpgradeType::Money:
      // A replay of a Money level that was never picked has level 0 and must not pay.
      if (level > 0) _world->GetPool<AddMoneySignal>().Add(_world->NewEntity());
      return level;
    default:
      break;
  }
  // Without the injected mirror the stored level still changes; only this copy is skipped.
  if (_upgrades != nullptr) _upgrades->BonusLevels[type] = level;
  return level;
}

// Reuses the existing entity, so repeated signals overwrite one record. After a frame with several
// signals it holds the one handled last.
void NewUpgradeProcessing::RememberLast(PlayerUpgradeType type, int level) {
  auto& last = _world->GetPool<LastUpgradedBonus>();
  Engine::Ecs::Entity target = Engine::Ecs::NullEntity;
  for (const Engine::Ecs::Entity entity : *_last) target = entity;
  if (target == Engine::Ecs::NullEntity) {
    last.Add(_world->NewEntity()) = {type, level};
  } else {
    last.Get(target) = {type, level};
  }
}

void NewUpgradeProcessing::RecordPicks() {
  auto& histories = _world->GetPool<BonusHistory>();
  auto& experiences = _world->GetPool<PlayerExperience>();
  for (const Engine::Ecs::Entity historyEntity : *_history) {
    auto& history = histories.Get(historyEntity).History;
    for (const Engine::Ecs::Entity entity : *_experience) {
      // Indexing creates the list when the level has none yet, even in a frame of replays only,
      // which leaves it empty. Picks are appended, so a list {A} followed by another pick of A
      // becomes {A, A}. With no experience entity nothing is recorded.
      auto& list = history[experiences.Get(entity).CurrentLevel];
      list.insert(list.end(), _picks.begin(), _picks.end());
    }
  }
}

}  // namespace Modules::QX::Progression
