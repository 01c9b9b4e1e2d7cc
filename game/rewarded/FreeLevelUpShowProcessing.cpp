// The free level-up offer's fill.
#include "game/rewarded/FreeLevelUpShowProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/progression/Components.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/FreeLevelUpUI.h"

namespace Modules::QX::Rewarded {

// Passes the last upgrade taken to the free level-up offer once it is shown. The tag added by the
// view's OnScreenShow brings an entity into the first filter, and Run fills the view and drops the
// tag, so one showing is filled once.
void FreeLevelUpShowProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _shown = &_world->Filter<FreeLevelUpUIView, FreeLevelUpShownTag>().End();
  _last = &_world->Filter<Progression::LastUpgradedBonus>().End();
}

void FreeLevelUpShowProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_shown->GetEntitiesCount() == 0) return;
  auto& views = _world->GetPool<FreeLevelUpUIView>();
  auto& tags = _world->GetPool<FreeLevelUpShownTag>();
  auto& last = _world->GetPool<Progression::LastUpgradedBonus>();
  for (const Engine::Ecs::Entity entity : *_shown) {
    if (FreeLevelUpUI* view = views.Get(entity).View.Get()) {
      // With several LastUpgradedBonus entities the last one visited stays on screen; with none
      // the view is not filled, yet the tag still goes.
      for (const Engine::Ecs::Entity bonus : *_last) {
        const Progression::LastUpgradedBonus& upgrade = last.Get(bonus);
        view->ShowFreeUpgrade(upgrade.UpgradeType, upgrade.CurrentLevel);
      }
    }
    tags.Del(entity);
  }
}

}  // namespace Modules::QX::Rewarded
