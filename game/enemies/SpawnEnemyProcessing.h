// Sends the level's waves while the round is in play and marks the spawn box once every wave has
// gone out, which the round-won tracker waits for. Play starts with a 1.5 s wait on the box, so
// the first wave leaves 1.5 s after play starts; each later wave leaves its predecessor's wait
// after it, and the box's last wait of 1 s holds the round's end a moment after the last wave.
//
// A classic wave sends a number of one kind; a roster wave spends a budget on random kinds of the
// world's roster (rebuilt at each round start from the kinds' costs and level bounds), then fills
// what is left with the cheapest unit. The enemies of one wave leave one after another, at least
// 0.1 s apart, from random points of one lane's spawn box. Those delayed spawns hold the world,
// the template and the box weakly: after a world teardown, or with the level's box gone, they do
// nothing, and a level restarted in place still gets them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/data/EnemyTypes.h"

namespace Engine {
class BoxCollider;
}
namespace Modules::ViewHub {
class ViewElement;
}
namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
struct SpawnWave;
}  // namespace Modules::QX::Data
namespace Modules::Ecs {
class TimeService;
}

namespace Modules::QX::Enemies {

class EnemyTemplate;

class SpawnEnemyProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float FirstWaveDelaySeconds = 1.5f;
  static constexpr float LastWaveHoldSeconds = 1.0f;
  static constexpr float MinSpawnSpacingSeconds = 0.1f;
  // Consecutive unaffordable picks after which a roster wave stops picking.
  static constexpr int MaxRosterFailures = 29;
  static constexpr std::string_view NoWaveLeftWarning =
      "WARNING: In SpawnEnemyProcessing waves config array out of bound";

  // Copies `prefab`'s object to `position` (no rotation) and spawns the copy on a new entity,
  // marked SpawnedSignal and on `line`.
  static Engine::Ecs::Entity SpawnEnemy(Engine::Ecs::World& world, const ViewHub::ViewElement& prefab,
                                        glm::vec3 position, Data::SpawnerType line);
  // The same with the kind's template of LevelsConfig.Enemies; the null entity (logged) for a
  // kind without one.
  static Engine::Ecs::Entity SpawnEnemy(Engine::Ecs::World& world, const Data::LevelsConfig& levels,
                                        Data::EnemyTypes kind, glm::vec3 position, Data::SpawnerType line);

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  struct RosterUnit {
    Engine::Ref<EnemyTemplate> Prefab;
    int Cost = 0;
  };

  void StartRound();
  void FillRoster();
  void IssueWave();
  void SendClassic(const Data::SpawnWave& wave, Data::SpawnerType lane, Engine::Ref<Engine::BoxCollider> box,
                   float spacing);
  void SendRoster(const Data::SpawnWave& wave, Data::SpawnerType lane, Engine::Ref<Engine::BoxCollider> box,
                  float spacing);
  void ScheduleSpawn(Engine::Ref<EnemyTemplate> prefab, Data::SpawnerType lane, Engine::Ref<Engine::BoxCollider> box,
                     float delay, bool realTime);

  Data::GameConfig* _config = nullptr;
  Data::LevelsConfig* _levelsConfig = nullptr;
  Modules::Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _roundStart = nullptr;  // GamePlayState, StateEnter
  Engine::Ecs::Filter* _play = nullptr;        // GamePlayState
  Engine::Ecs::Filter* _pause = nullptr;       // EnemiesPausedTag
  Engine::Ecs::Filter* _finished = nullptr;    // SpawnedTag
  Engine::Ecs::Filter* _readyBoxes = nullptr;  // SpawnBox, not WaitTimer, not SpawnedTag

  // The running round's roster and its cheapest unit (none without a Ladder entry and roster).
  std::vector<RosterUnit> _roster;
  std::optional<RosterUnit> _cheapest;
};

}  // namespace Modules::QX::Enemies
