// A level configuration's fields.
#include "game/data/SpawnConfig.h"

namespace Modules::QX::Data {

void SpawnConfig::VisitFields(Engine::FieldVisitor& v) {
  v.Field("WinMoney", WinMoney, Engine::Optional);
  v.Field("LoseMoney", LoseMoney, Engine::Optional);
  v.Field("WinDiamonds", WinDiamonds, Engine::Optional);
  v.Field("LoseDiamonds", LoseDiamonds, Engine::Optional);
  v.Field("WinRankExp", WinRankExp, Engine::Optional);
  v.Field("LoseRankExp", LoseRankExp, Engine::Optional);
  v.Field("IsLevelWithBoss", IsLevelWithBoss, Engine::Optional);
  v.Field("AdditionalSpawn", AdditionalSpawn, Engine::Optional);
}

}  // namespace Modules::QX::Data
