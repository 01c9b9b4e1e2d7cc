// The first-ladder hint.
#include "game/screens/tutorial/OnFirstLadderSpawn.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Scheduler.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/TutorialConfig.h"
#include "game/enemies/Components.h"
#include "game/screens/tutorial/Components.h"
#include "game/screens/tutorial/HintWidgets.h"
#include "game/screens/tutorial/Pause.h"

namespace Modules::QX::Tutorial {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
using ViewHub::OrvaneView;

// Shows the ladder hint once, when an active ladder, an arrow and a hint widget are all present.
// Run requests the pause, moves the arrow to the ladder and switches on its visual and the
// widgets, then leaves a delayed call to hide them and request the resume. Positions come from the
// entities' OrvaneView, offset and duration from the config.
void OnFirstLadderSpawn::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void OnFirstLadderSpawn::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _ladders = &_world->Filter<Enemies::Ladder, OrvaneView, Enemies::LadderActiveTag>().End();
  _arrows = &_world->Filter<Arrow, OrvaneView>().End();
  _views = &_world->Filter<OnFirstLadderSpawnUIView>().End();
}

void OnFirstLadderSpawn::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_ladders->GetEntitiesCount() == 0 || _arrows->GetEntitiesCount() == 0 || _views->GetEntitiesCount() == 0 ||
      PlayerPrefs::HasKey(SAVE_KEY))
    return;
  RequestPause(_world, true);
  auto& views = _world->GetPool<OrvaneView>();
  // Only the first ladder in the filter is pointed at; the check above ensures there is one.
  const OrvaneView& ladder = views.Get(*_ladders->begin());
  const glm::vec3 offset = _config != nullptr ? _config->ArrowOffset : glm::vec3(0.0f);
  // A ladder at (2, 0, 5) with an offset of (0, 1, 0) puts the arrow at (2, 1, 5). Without a
  // transform the offset alone is the target.
  const glm::vec3 target = (ladder.Transform != nullptr ? ladder.Transform->GetPosition() : glm::vec3(0.0f)) + offset;
  const float stay = _config != nullptr ? _config->FirstLadderAnimTime : 0.0f;
  auto& arrows = _world->GetPool<Arrow>();
  auto& hints = _world->GetPool<OnFirstLadderSpawnUIView>();
  Engine::Ecs::World* world = _world;
  for (const Engine::Ecs::Entity entity : *_arrows) {
    const OrvaneView& view = views.Get(entity);
    if (view.Transform != nullptr) view.Transform->SetPosition(target);
    if (Engine::GameObject* visual = arrows.Get(entity).Visual.Get()) visual->SetActive(true);
    // The delayed call outlives this loop, so it takes its own reference to the object instead of
    // holding on to the pool's component.
    const Engine::Ref<Engine::GameObject> arrow = view.EngineObject;
    // Each pairing of an arrow with a widget gets its own delayed call: one arrow and two widgets
    // make two calls, each requesting the resume.
    for (const Engine::Ecs::Entity hintEntity : *_views) {
      OnFirstLadderSpawnUI* hint = hints.Get(hintEntity).View.Get();
      if (hint == nullptr) continue;
      hint->GetGameObject()->SetActive(true);
      const Engine::Ref<OnFirstLadderSpawnUI> link = hint;
      Engine::Tween::Default().DelayedCall(
          stay,
          [arrow, link, world] {
            // This switches off the arrow's whole object, whereas the start switched on its
            // Visual.
            if (Engine::GameObject* a = arrow.Get()) a->SetActive(false);
            if (OnFirstLadderSpawnUI* ui = link.Get()) ui->GetGameObject()->SetActive(false);
            RequestPause(world, false);
          },
          true);
    }
  }
  // The ladder may still match the filter in the next frame; the stored key is what keeps Run from
  // starting the hint again.
  PlayerPrefs::SetInt(SAVE_KEY, 1);
  PlayerPrefs::Save();
}

}  // namespace Modules::QX::Tutorial
