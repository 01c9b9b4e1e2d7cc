// The hero's stat changes that talents (and hero level entries) grant. Summing two keeps the
// shorter of two positive attack-speed values, since a non-zero attack speed replaces the reload
// time rather than adding to it.
#pragma once

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::PlayerHeroes {

struct StatsChange {
  float DamageChange = 0.0f;
  float HeathChange = 0.0f;
  float AttackSpeedChange = 0.0f;
  float RunSpeedChange = 0.0f;

  friend StatsChange operator+(const StatsChange& a, const StatsChange& b) {
    const bool bothPositive = a.AttackSpeedChange > 0.0f && b.AttackSpeedChange > 0.0f;
    return StatsChange{
        a.DamageChange + b.DamageChange,
        a.HeathChange + b.HeathChange,
        bothPositive ? std::min(a.AttackSpeedChange, b.AttackSpeedChange) : a.AttackSpeedChange + b.AttackSpeedChange,
        a.RunSpeedChange + b.RunSpeedChange,
    };
  }

  // The largest of the four changes (the figure a talent's icon shows).
  float GetMaxStatsChangeValue() const {
    return std::max({DamageChange, HeathChange, AttackSpeedChange, RunSpeedChange});
  }

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("DamageChange", DamageChange, Engine::Optional);
    visitor.Field("HeathChange", HeathChange, Engine::Optional);
    visitor.Field("AttackSpeedChange", AttackSpeedChange, Engine::Optional);
    visitor.Field("RunSpeedChange", RunSpeedChange, Engine::Optional);
  }
};

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::StatsChange, "Modules.QX.PlayerHeroes.StatsChange");
