// The first-kill hint.
#include "game/screens/tutorial/OnFirstKill.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Scheduler.h"
#include "game/data/TutorialConfig.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/screens/tutorial/Components.h"
#include "game/screens/tutorial/HintWidgets.h"
#include "game/screens/tutorial/Pause.h"

namespace Modules::QX::Tutorial {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Waits for a frame in which an enemy carries a DestroySignal and a widget view exists, then plays
// the hint once. Run requests the pause, starts a fade sequence on each widget and stores the key,
// and the sequence's closing callback hides the widget and requests the resume.
void OnFirstKill::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void OnFirstKill::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _killed = &_world->Filter<Enemies::Enemy, Flow::DestroySignal>().End();
  _views = &_world->Filter<OnFirstKillUIView>().End();
}

void OnFirstKill::Run(Engine::Ecs::Systems& /*systems*/) {
  // A kill with no view present returns before the key is stored, so the hint stays available for
  // a later kill.
  if (_killed->GetEntitiesCount() == 0 || _views->GetEntitiesCount() == 0 || PlayerPrefs::HasKey(SAVE_KEY)) return;
  RequestPause(_world, true);
  // Fade in, hold and fade out share the time equally: 1.5 s gives 0.5 s each. Without a config
  // all three last zero.
  const float third = (_config != nullptr ? _config->FirstKillAnimTime : 0.0f) / 3.0f;
  auto& views = _world->GetPool<OnFirstKillUIView>();
  for (const Engine::Ecs::Entity entity : *_views) {
    OnFirstKillUI* view = views.Get(entity).View.Get();
    if (view == nullptr) continue;
    view->GetGameObject()->SetActive(true);
    const Engine::Ref<OnFirstKillUI> link = view;
    Engine::Ecs::World* world = _world;
    Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
    tweens.Sequence()
        .Append(view->SetAlpha(1.0f, third))
        .AppendInterval(third)
        .Append(view->SetAlpha(0.0f, third))
        .AppendCallback([link, world] {
          // The widget is reached through a reference that may have emptied by now; the resume
          // below does not depend on it.
          if (OnFirstKillUI* ui = link.Get()) ui->GetGameObject()->SetActive(false);
          RequestPause(world, false);
        })
        .SetUpdate(true);
  }
  // Stored when the hint starts, not when it ends, so another kill during the fades cannot start
  // it again.
  PlayerPrefs::SetInt(SAVE_KEY, 1);
  PlayerPrefs::Save();
}

}  // namespace Modules::QX::Tutorial
