// The world run's progression components that other features make. Experience, level-ups and
// upgrade effects join this header as they land.
#pragma once

#include "engine/core/TypeName.h"

namespace Modules::QX::Progression {

// One-frame: the experience changed (false: check for a level-up) or was loaded again (true:
// only work the level out anew).
struct NewExpSignal {
  bool IsLoaded = false;
};

// One-frame side signals of a handled upgrade level, each on an entity of its own: a Heal pick,
// a Money level above 0 (pays the bonus), a StrongWall level (the wall is set anew).
struct HealSignal {};
struct AddMoneySignal {};
struct UpdateWallSignal {};

// The experience of the current world run; one entity holds it. CurrentLevel -1 means no
// level reached yet in this run.
struct PlayerExperience {
  float ExperiencePoints = 0.0f;
  int CurrentLevel = -1;
};

}  // namespace Modules::QX::Progression

LF_TYPE_NAME(Modules::QX::Progression::NewExpSignal, "Modules.QX.Progression.NewExpSignal");
LF_TYPE_NAME(Modules::QX::Progression::HealSignal, "Modules.QX.Progression.HealSignal");
LF_TYPE_NAME(Modules::QX::Progression::AddMoneySignal, "Modules.QX.Progression.AddMoneySignal");
LF_TYPE_NAME(Modules::QX::Progression::UpdateWallSignal, "Modules.QX.Progression.UpdateWallSignal");
LF_TYPE_NAME(Modules::QX::Progression::PlayerExperience, "Modules.QX.Progression.PlayerExperience");
