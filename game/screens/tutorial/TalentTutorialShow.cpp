// The walk-through's start.
#include "game/screens/tutorial/TalentTutorialShow.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/screens/RankProgressUI.h"
#include "game/screens/tutorial/Components.h"
#include "game/screens/tutorial/TalentTutorialUI.h"

namespace Modules::QX::Tutorial {

// Turns a request tag into the first step of the walk-through. Init builds the filters for
// requests, walk-through views and rank bars; Run hands the rank bar's transform to the view,
// which carries on with the later steps itself, and then removes the tags.
void TalentTutorialShow::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _requests = &_world->Filter<TalentTutorialShowTag>().End();
  _views = &_world->Filter<TalentTutorialUIView>().End();
  _ranks = &_world->Filter<PlayerTalents::UI::RankProgressView>().End();
}

void TalentTutorialShow::Run(Engine::Ecs::Systems& /*systems*/) {
  // Leaving before the tags are deleted is what keeps a request waiting for a view.
  if (_requests->GetEntitiesCount() == 0 || _views->GetEntitiesCount() == 0) return;
  auto& views = _world->GetPool<TalentTutorialUIView>();
  auto& ranks = _world->GetPool<PlayerTalents::UI::RankProgressView>();
  for (const Engine::Ecs::Entity entity : *_views) {
    TalentTutorialUI* view = views.Get(entity).View.Get();
    if (view == nullptr) continue;
    for (const Engine::Ecs::Entity rankEntity : *_ranks) {
      if (const PlayerTalents::UI::RankProgressUI* rank = ranks.Get(rankEntity).View.Get())
        view->ShowRankExpTutorial(rank->GetGameObject()->GetTransform());
    }
  }
  // The tags go after the showing; left in place, they would start step one again on the next run.
  auto& tags = _world->GetPool<TalentTutorialShowTag>();
  for (const Engine::Ecs::Entity entity : *_requests) tags.Del(entity);
}

}  // namespace Modules::QX::Tutorial
