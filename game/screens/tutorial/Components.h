// The first-time hints' components: the ladder hint's arrow, the request that starts the
// talents walk-through, and the views through which the hint systems reach their widgets.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Tutorial {

class OnFirstKillUI;
class OnFirstLadderSpawnUI;
class OnFirstLobbyOpenUI;

// The ladder hint's pointer, placed in the level; hidden until the hint points it.
struct Arrow {
  Engine::Ref<Engine::GameObject> Visual;
};

// On a fresh entity: start the talents walk-through.
struct TalentTutorialShowTag {};

// On their screens' entities.
struct OnFirstKillUIView {
  Engine::Ref<OnFirstKillUI> View;
};
struct OnFirstLadderSpawnUIView {
  Engine::Ref<OnFirstLadderSpawnUI> View;
};
struct OnFirstLobbyOpenUIView {
  Engine::Ref<OnFirstLobbyOpenUI> View;
};

}  // namespace Modules::QX::Tutorial

LF_TYPE_NAME(Modules::QX::Tutorial::Arrow, "Modules.QX.Tutorial.Arrow");
LF_TYPE_NAME(Modules::QX::Tutorial::TalentTutorialShowTag, "Modules.QX.Tutorial.TalentTutorialShowTag");
LF_TYPE_NAME(Modules::QX::Tutorial::OnFirstKillUIView, "Modules.QX.Tutorial.OnFirstKillUIView");
LF_TYPE_NAME(Modules::QX::Tutorial::OnFirstLadderSpawnUIView, "Modules.QX.Tutorial.OnFirstLadderSpawnUIView");
LF_TYPE_NAME(Modules::QX::Tutorial::OnFirstLobbyOpenUIView, "Modules.QX.Tutorial.OnFirstLobbyOpenUIView");
