// One level's configuration: its round rewards, whether a boss wave ends it, the extras laid
// at the round's start, and the wave cursor. The cursor is run-time state that lives in the
// configuration asset for as long as the game runs; the round's end puts it back to 0.
#pragma once

#include "engine/core/Fields.h"

namespace Modules::QX::Data {

struct AdditionalSpawn {
  int NumberOfIcePuddle = 0;

  void VisitFields(Engine::FieldVisitor& v) { v.Field("NumberOfIcePuddle", NumberOfIcePuddle, Engine::Optional); }
};

class SpawnConfig {
 public:
  float WinMoney = 100.0f;
  float LoseMoney = 25.0f;
  float WinDiamonds = 10.0f;
  float LoseDiamonds = 0.0f;
  int WinRankExp = 30;
  int LoseRankExp = 0;
  bool IsLevelWithBoss = false;
  Data::AdditionalSpawn AdditionalSpawn;
  // Waves (the level's SpawnWave list) and the cursor's reads land with the enemy spawning.

  void ResetWaveCounter() { _baseWave = 0; }

  void VisitFields(Engine::FieldVisitor& v);

 private:
  int _baseWave = 0;  // index of the next wave to send; never read from content
};

}  // namespace Modules::QX::Data
