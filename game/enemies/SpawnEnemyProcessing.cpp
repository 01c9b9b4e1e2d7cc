// The waves of a level: the round's first wait, the wave cursor, the classic and roster spawners
// and the level's end.
#include "game/enemies/SpawnEnemyProcessing.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/utils/Misc.h"
#include "framework/viewhub/ViewElement.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelsConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

namespace {

using Engine::Ecs::Entity;
using Engine::Ecs::World;

// GetConfig's offset that names the level being played.
constexpr int LevelBeingPlayed = 1;

// Runs a level's waves off one filter of ready boxes, those with a SpawnBox but neither WaitTimer
// nor SpawnedTag. Run starts a round when play is entered and issues a wave whenever a box is
// ready and enemies aren't paused. IssueWave then puts a WaitTimer on the boxes, which holds back
// the next wave until that timer is gone. SendClassic and SendRoster decide who comes, and both
// pass single spawns to ScheduleSpawn as delayed calls. The roster they may draw on is rebuilt by
// StartRound.
Engine::Ref<Engine::BoxCollider> BoxOf(const SpawnBox& boxes, Data::SpawnerType lane) {
  switch (lane) {
    case Data::SpawnerType::Left:
      return boxes.Left;
    case Data::SpawnerType::Right:
      return boxes.Right;
    case Data::SpawnerType::Center:
    case Data::SpawnerType::Random:
      break;
  }
  return boxes.Center;
}

// Bounds are inclusive, and an unset one doesn't limit. World and level are compared separately:
// with a start of world 2, wave 5, level 4 of world 3 is still refused.
bool PassesBounds(const Data::LevelsConfig::EnemyInfo& info, int world, int level) {
  if (info.SetSpawnFrom && (world < info.SpawnFromWorld || level < info.SpawnFromWave)) return false;
  if (info.SetSpawnUntil && (world > info.SpawnUntilWorld || level > info.SpawnUntilWave)) return false;
  return true;
}

}  // namespace

Entity SpawnEnemyProcessing::SpawnEnemy(World& world, const ViewHub::ViewElement& prefab, glm::vec3 position,
                                        Data::SpawnerType line) {
  Engine::GameObject& copy =
      Engine::Instantiate(*prefab.GetGameObject(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  const Entity entity = world.NewEntity();
  // The view sets up the entity first; GetOrAdd then works whether or not it has already added
  // these components.
  if (auto* element = copy.GetComponent<ViewHub::ViewElement>()) element->Spawn(entity, world);
  world.GetPool<SpawnedSignal>().GetOrAdd(entity);
  world.GetPool<EnemyLine>().GetOrAdd(entity).Line = line;
  return entity;
}

Entity SpawnEnemyProcessing::SpawnEnemy(World& world, const Data::LevelsConfig& levels, Data::EnemyTypes kind,
                                        glm::vec3 position, Data::SpawnerType line) {
  const auto found = levels.Enemies.find(kind);
  // A kind with no entry and an entry with an empty prefab end the same way, as a null prefab.
  const EnemyTemplate* prefab = found != levels.Enemies.end() ? found->second.Prefab.Get() : nullptr;
  if (prefab == nullptr) {
    Engine::Log::Error(fmt::format("LevelsConfig.Enemies has no template for '{}'", Data::EnemyTypeName(kind)));
    return Engine::Ecs::NullEntity;
  }
  return SpawnEnemy(world, *prefab, position, line);
}

void SpawnEnemyProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_levelsConfig);
  injector.Fill(_time);
}

void SpawnEnemyProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _roundStart = &_world->Filter<States::GamePlayState, States::StateEnter>().End();
  _play = &_world->Filter<States::GamePlayState>().End();
  _pause = &_world->Filter<Flow::EnemiesPausedTag>().End();
  _finished = &_world->Filter<SpawnedTag>().End();
  _readyBoxes = &_world->Filter<SpawnBox>().Exc<States::WaitTimer, SpawnedTag>().End();
}

void SpawnEnemyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // StartRound must come before the wave check: the timers it adds empty _readyBoxes, so no wave
  // leaves on the frame that enters play.
  if (_roundStart->GetEntitiesCount() > 0) StartRound();
  if (_play->GetEntitiesCount() > 0 && _pause->GetEntitiesCount() == 0 && _readyBoxes->GetEntitiesCount() > 0) {
    IssueWave();
  }
}

void SpawnEnemyProcessing::StartRound() {
  auto& finished = _world->GetPool<SpawnedTag>();
  // Clearing the tags first lets boxes finished in an earlier round match _readyBoxes again, so
  // the next loop can give them the first wait. A box that still has a WaitTimer isn't in that
  // filter and keeps its remaining time.
  for (const Entity entity : *_finished) finished.Del(entity);
  auto& timers = _world->GetPool<States::WaitTimer>();
  for (const Entity box : *_readyBoxes) timers.Add(box).RemainingTime = FirstWaveDelaySeconds;
  FillRoster();
}

void SpawnEnemyProcessing::FillRoster() {
  _roster.clear();
  _cheapest.reset();
  if (_levelsConfig == nullptr || _config == nullptr) return;

  // The ladder carrier seeds the cheapest unit even when its own bounds keep it out of the roster.
  const auto& kinds = _levelsConfig->Enemies;
  if (const auto ladder = kinds.find(Data::EnemyTypes::Ladder); ladder != kinds.end()) {
    _cheapest = RosterUnit{ladder->second.Prefab, ladder->second.Cost};
  }
  const int world = _config->GetWorldNumber();
  const int level = _config->GetWorldWaveNumber();
  for (const auto& [kind, info] : kinds) {
    // A cost of zero gets through here, and may even become the cheapest; SendRoster then skips
    // its fill.
    if (info.Cost < 0 || !PassesBounds(info, world, level)) continue;
    _roster.push_back(RosterUnit{info.Prefab, info.Cost});
    // The comparison is strict, so on equal cost the unit found earlier stays, the ladder carrier
    // first of all.
    if (!_cheapest.has_value() || info.Cost < _cheapest->Cost) _cheapest = _roster.back();
  }
}

void SpawnEnemyProcessing::IssueWave() {
  Data::SpawnConfig* level =
      _levelsConfig != nullptr && _config != nullptr ? _levelsConfig->GetConfig(*_config, LevelBeingPlayed) : nullptr;
  const std::optional<Data::SpawnWave> wave =
      level != nullptr ? level->GetCurrentWave(_config->GetWorldNumber(), _levelsConfig->BossesOrder) : std::nullopt;
  // The signal goes out before the wave is checked, so it is raised even when no wave is left.
  _world->GetPool<NextWaveSignal>().Add(_world->NewEntity());

  auto& finished = _world->GetPool<SpawnedTag>();
  if (!wave.has_value()) {
    Engine::Log::Warning(NoWaveLeftWarning);
    // The boxes get the tag but no timer, which keeps them out of _readyBoxes until StartRound
    // clears it.
    for (const Entity box : *_readyBoxes) finished.Add(box);
    if (level != nullptr) level->ResetWaveCounter();
    return;
  }

  // A 0.016 s frame gives the 0.1 s minimum, while a 0.25 s frame spaces the enemies 0.25 s apart.
  // Without a time service the minimum applies.
  const float spacing = std::max(_time != nullptr ? _time->DeltaTime : 0.0f, MinSpawnSpacingSeconds);
  // Run calls this only with at least one ready box, so index 0 exists. When several are ready,
  // the first one's lanes serve the wave.
  const SpawnBox& boxes = _world->GetPool<SpawnBox>().Get(_readyBoxes->At(0));
  Data::SpawnerType lane = wave->Position;
  // The integer range leaves out its upper end, so this draws 0, 1 or 2; the cast relies on those
  // being the values of the three real lanes.
  if (lane == Data::SpawnerType::Random) lane = static_cast<Data::SpawnerType>(Engine::Random::Global().Range(0, 3));
  const Engine::Ref<Engine::BoxCollider> box = BoxOf(boxes, lane);
  // Only a warning: the timers below are still set, so the level moves on, and the scheduled
  // spawns find no box and return.
  if (box.Get() == nullptr) {
    Engine::Log::Warning(fmt::format("The level has no spawn box for lane {}: its wave sends nobody",
                                     static_cast<int>(lane)));
  }
  if (wave->Type == Data::WaveType::Roaster) {
    SendRoster(*wave, lane, box, spacing);
  } else {
    SendClassic(*wave, lane, box, spacing);
  }

  auto& timers = _world->GetPool<States::WaitTimer>();
  const bool more = !level->IsLastWave();
  for (const Entity entity : *_readyBoxes) {
    if (more) {
      timers.Add(entity).RemainingTime = wave->NextWaveWaitTime;
    } else {
      // Tag and timer together hold the box back now; when the timer goes, the tag alone keeps
      // further waves from starting.
      finished.Add(entity);
      timers.Add(entity).RemainingTime = LastWaveHoldSeconds;
    }
  }
  if (!more) level->ResetWaveCounter();
}

void SpawnEnemyProcessing::SendClassic(const Data::SpawnWave& wave, Data::SpawnerType lane,
                                       Engine::Ref<Engine::BoxCollider> box, float spacing) {
  Engine::Ref<EnemyTemplate> prefab;
  if (_levelsConfig != nullptr) {
    if (const auto found = _levelsConfig->Enemies.find(wave.Enemy); found != _levelsConfig->Enemies.end()) {
      prefab = found->second.Prefab;
    }
  }
  // A wave with a count of zero passes without an error, since it needs no template.
  if (prefab.Get() == nullptr && wave.SpawnCount > 0) {
    Engine::Log::Error(fmt::format("LevelsConfig.Enemies has no template for '{}'", Data::EnemyTypeName(wave.Enemy)));
    return;
  }
  for (int i = 0; i < wave.SpawnCount; ++i) {
    // The first enemy has no delay; five enemies at 0.1 s spacing leave at 0, 0.1, 0.2, 0.3 and
    // 0.4 s.
    ScheduleSpawn(prefab, lane, box, static_cast<float>(i) * spacing, /*realTime=*/false);
  }
}

void SpawnEnemyProcessing::SendRoster(const Data::SpawnWave& wave, Data::SpawnerType lane,
                                      Engine::Ref<Engine::BoxCollider> box, float spacing) {
  if (!_cheapest.has_value()) {
    Engine::Log::Warning("A roster wave found no ladder unit and no roster to spend its budget on: it sends nobody");
    return;
  }
  const int cheapest = _cheapest->Cost;
  // Picking stops once the budget is no longer above the cheapest cost. With a budget of 7 and
  // costs 2 and 3, picks of 3 and 2 leave 2, so the fill sends 2 / 2 = 1 more of the cheapest.
  int budget = wave.SpawnRoaster;
  int scheduled = 0;
  // Counts failures in a row, as a paid pick sets it back to zero. The loop still runs at 29 and
  // ends when the count reaches 30.
  int failures = 0;
  // A pick that costs nothing (or less) would never lower the budget: it counts as a failure, and
  // so does every pick when the roster is empty, so the loop always ends.
  while (!_roster.empty() && failures <= MaxRosterFailures && budget > cheapest) {
    const int index = Engine::Random::Global().Range(0, static_cast<int>(_roster.size()));
    const RosterUnit& pick = _roster[static_cast<std::size_t>(index)];
    if (pick.Cost > 0 && pick.Cost <= budget) {
      ScheduleSpawn(pick.Prefab, lane, box, static_cast<float>(scheduled) * spacing, /*realTime=*/false);
      ++scheduled;
      budget -= pick.Cost;
      failures = 0;
    } else {
      ++failures;
    }
  }
  // Besides a budget too small for one unit, this keeps a free or negative cheapest cost out of
  // the division below.
  if (budget < cheapest || cheapest <= 0) return;
  // Integer division drops the rest: 7 left at a cost of 3 sends two units and leaves 1 unspent.
  const int fill = budget / cheapest;
  // The fill runs in real time: it goes on while play is paused, unlike the picks above.
  for (int j = 0; j < fill; ++j) {
    // Delays carry on from the picks, so after four picks at 0.1 s spacing the first fill unit is
    // set for 0.4 s.
    ScheduleSpawn(_cheapest->Prefab, lane, box, static_cast<float>(scheduled + j) * spacing, /*realTime=*/true);
  }
}

void SpawnEnemyProcessing::ScheduleSpawn(Engine::Ref<EnemyTemplate> prefab, Data::SpawnerType lane,
                                         Engine::Ref<Engine::BoxCollider> box, float delay, bool realTime) {
  // The callback captures the world pointer instead of this, so it doesn't depend on the system
  // object when it fires.
  World* world = _world;
  Engine::Tween::Default().DelayedCall(
      delay,
      [world, prefab, box, lane] {
        // Exists checks the pointer itself and must come first, because IsAlive would otherwise be
        // called on a destroyed world.
        if (!World::Exists(world) || !world->IsAlive()) return;
        const EnemyTemplate* resolved = prefab.Get();
        const Engine::BoxCollider* area = box.Get();
        if (resolved == nullptr || area == nullptr) return;
        // The point is drawn when the call fires, so each enemy gets its own and the box is used
        // as it stands at that moment.
        SpawnEnemy(*world, *resolved, Utils::Misc::GetPointInsideBoxCollider(*area), lane);
      },
      realTime);
}

}  // namespace Modules::QX::Enemies
