// The get-skin offer's fill.
#include "game/rewarded/GetSkinUIProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/GetSkinUI.h"

namespace Modules::QX::Rewarded {

// Hands the requested skin to the get-skin offer when it is shown. The filter on view and tag
// limits the work to fresh showings, and Run uses up the requests and then the tag, so later runs
// do nothing until the offer is shown again.
void GetSkinUIProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _shown = &_world->Filter<GetSkinUIView, GetSkinUIShownTag>().End();
  _toUnlock = &_world->Filter<SkinToUnlock>().End();
}

void GetSkinUIProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_shown->GetEntitiesCount() == 0) return;
  auto& views = _world->GetPool<GetSkinUIView>();
  auto& tags = _world->GetPool<GetSkinUIShownTag>();
  auto& skins = _world->GetPool<SkinToUnlock>();
  for (const Engine::Ecs::Entity entity : *_shown) {
    GetSkinUI* view = views.Get(entity).View.Get();
    // Each pass removes the request it read, which shrinks the filter and ends the loop. With
    // several requests the last one read stays; without a view they are still used up.
    while (_toUnlock->GetEntitiesCount() > 0) {
      const Engine::Ecs::Entity request = _toUnlock->At(0);
      if (view != nullptr) view->SetSkinToUnlock(skins.Get(request).SkinType);
      skins.Del(request);
    }
    tags.Del(entity);
  }
}

}  // namespace Modules::QX::Rewarded
