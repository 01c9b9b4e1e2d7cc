// A read-only watcher of a run, looked at after every frame: counts the rounds won and lost and
// the enemies killed, follows the level and the wallets, and hands a readable line to a sink
// whenever one of them changes ("00:42 round 3 won · world 1 · level 4 · coins 250 · diamonds 0
// · kills 17"). Kills alone make a line every KillsPerLine kills, so that a busy wave does not
// flood the log. It never touches the game, and allocates nothing from frame to frame but its
// lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"

namespace Lanternfold {

class RunObserver {
 public:
  using Sink = std::function<void(const std::string&)>;
  static constexpr int KillsPerLine = 10;

  // No sink: counts only.
  explicit RunObserver(Sink sink = {}) : _sink(std::move(sink)) {}

  // After a frame, with the game's world then (null while there is none).
  void Observe(Engine::Ecs::World* world);

  int RoundsWon() const { return _won; }
  int RoundsLost() const { return _lost; }
  // Enemies that left play while a round went on: those that died. Enemies swept away when a
  // level is left or restarted are not kills.
  int Kills() const { return _kills; }

 private:
  struct Numbers {
    int World = 0;
    int Level = 0;
    int Coins = 0;
    int Diamonds = 0;
    friend bool operator==(const Numbers&, const Numbers&) = default;
  };
  void CountKills(Engine::Ecs::World& world);
  void Report(const std::string& event);

  Sink _sink;
  Engine::Ecs::World* _world = nullptr;
  bool _inWon = false;
  bool _inLost = false;
  bool _inPlay = false;
  int _won = 0;
  int _lost = 0;
  int _kills = 0;
  int _killsReported = 0;
  Numbers _numbers;
  bool _started = false;
  std::vector<Engine::Ecs::PackedEntity> _enemies;  // alive after the last frame
  std::vector<Engine::Ecs::Entity> _entities;       // scratch, kept so that frames do not allocate
};

}  // namespace Lanternfold
