// The danger arrows' side.
#include "game/battlefield/ShowLadderDangerUIProcessing.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/render/MeshRenderer.h"
#include "framework/physics/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/battlefield/LadderDangerUI.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

void ShowLadderDangerUIProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // LadderSpawnedSignal limits the filter to fresh ladders. A ladder also needs its renderer
  // reference and view to match.
  _spawned = &_world->Filter<Ladder, Physics::RendererRef, ViewHub::OrvaneView, LadderSpawnedSignal>().End();
  _heroes = &_world->Filter<Hero::Player, ViewHub::OrvaneView>().End();
  _widgets = &_world->Filter<LadderDangerUIView>().End();
}

void ShowLadderDangerUIProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_spawned->GetEntitiesCount() == 0) return;
  auto& renderers = _world->GetPool<Physics::RendererRef>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  for (const Engine::Ecs::Entity ladder : *_spawned) {
    const Engine::Render::MeshRenderer* renderer = renderers.Get(ladder).Ref.Get();
    // A ladder the player can already see needs no arrow, and without a renderer its visibility
    // cannot be judged.
    if (renderer == nullptr || Physics::IsVisibleOnScreen(*renderer)) continue;
    const Engine::Transform* ladderTransform = views.Get(ladder).Transform;
    if (ladderTransform == nullptr) continue;
    for (const Engine::Ecs::Entity hero : *_heroes) {
      const Engine::Transform* heroTransform = views.Get(hero).Transform;
      if (heroTransform == nullptr) continue;
      // A ladder at x 4 with the hero at x 1 gives true, the left arrow; at x -2 it gives false,
      // the right one. Equal x counts as left.
      Show(ladderTransform->GetPosition().x >= heroTransform->GetPosition().x);
    }
  }
}

// Passes one direction to every widget and skips those whose view is gone. Having no widgets is
// fine: the loop then does nothing.
void ShowLadderDangerUIProcessing::Show(bool left) {
  auto& widgets = _world->GetPool<LadderDangerUIView>();
  for (const Engine::Ecs::Entity entity : *_widgets) {
    LadderDangerUI* widget = widgets.Get(entity).View.Get();
    if (widget == nullptr) continue;
    if (left) {
      widget->ShowLeft();
    } else {
      widget->ShowRight();
    }
  }
}

}  // namespace Modules::QX::Enemies
