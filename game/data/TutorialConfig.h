// Tuning of the first-time hints: how long each shows, where the ladder hint's arrow stands
// beside its ladder, and the coins that make the lobby point the way to the talents.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Data {

class TutorialConfig : public Engine::Asset {
 public:
  float FirstKillAnimTime = 0.0f;  // seconds: a third fading in, a third held, a third fading out
  float FirstLadderAnimTime = 0.0f;
  glm::vec3 ArrowOffset{0.0f};     // from the ladder's position
  float FirstLobbyAnimTime = 0.0f;  // fade-in
  float MinMoneyToShowTalentTutorial = 500.0f;

  void VisitFields(Engine::FieldVisitor& visitor) override {
    Engine::Asset::VisitFields(visitor);
    visitor.Field("FirstKillAnimTime", FirstKillAnimTime, Engine::Optional);
    visitor.Field("FirstLadderAnimTime", FirstLadderAnimTime, Engine::Optional);
    visitor.Field("ArrowOffset", ArrowOffset, Engine::Optional);
    visitor.Field("FirstLobbyAnimTime", FirstLobbyAnimTime, Engine::Optional);
    visitor.Field("MinMoneyToShowTalentTutorial", MinMoneyToShowTalentTutorial, Engine::Optional);
  }
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::TutorialConfig, "Modules.QX.Data.TutorialConfig");

inline std::string_view Modules::QX::Data::TutorialConfig::GetTypeName() const {
  return Engine::TypeName<TutorialConfig>();
}
