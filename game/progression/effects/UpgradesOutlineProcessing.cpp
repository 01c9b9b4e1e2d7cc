// The outline pulse of a newly owned upgrade type.
#include "game/progression/effects/UpgradesOutlineProcessing.h"

#include "engine/core/Handle.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/render/OutlineEffect.h"
#include "engine/tween/Scheduler.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Gives each newly owned upgrade type one outline pulse, in two steps joined by WaitPauseEndTag.
// MarkNewTypes tags an object when a NewUpgradeSignal is present, and StartPulses takes the tag
// off and starts the tween once nothing is paused. Run calls StartPulses first, so an object
// tagged in this Run starts in a later one at the earliest.
void UpgradesOutlineProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void UpgradesOutlineProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _signals = &_world->Filter<Flow::NewUpgradeSignal>().End();
  _waiting = &_world->Filter<Outlinable, WaitPauseEndTag>().End();
  _idle = &_world->Filter<Outlinable>().Exc<WaitPauseEndTag>().End();
}

void UpgradesOutlineProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_paused->GetEntitiesCount() == 0) StartPulses();
  if (_signals->GetEntitiesCount() > 0) MarkNewTypes();
}

void UpgradesOutlineProcessing::StartPulses() {
  auto& outlinables = _world->GetPool<Outlinable>();
  auto& waiting = _world->GetPool<WaitPauseEndTag>();
  const float swing = _bonuses != nullptr ? _bonuses->CycleTime * 0.5f : 0.0f;
  // Each loop is one leg of the swing, so a cycle takes two: with CycleTime 0.8 and Cycles 3 there
  // are 6 legs of 0.4 seconds, 2.4 in all. The even count ends the width at 1, where it began.
  const int loops = _bonuses != nullptr ? 2 * _bonuses->Cycles : 0;
  for (const Engine::Ecs::Entity entity : *_waiting) {
    // The tag goes before the null check, so an object whose outline is gone does not wait
    // forever.
    waiting.Del(entity);
    Engine::Render::OutlineEffect* outline = outlinables.Get(entity).Outline.Get();
    if (outline == nullptr) continue;
    outline->SetEnabled(true);
    outline->FrontDilateShift = 1.0f;
    // The tween's getter and setter use the raw pointer; the link tests this handle to tie the
    // tween to the outline's life.
    const Engine::Ref<Engine::Render::OutlineEffect> owner = outline;
    Engine::Tween::Default()
        .To([outline] { return outline->FrontDilateShift; }, [outline](float value) { outline->FrontDilateShift = value; },
            0.0f, swing)
        .SetLoops(loops, Engine::Tween::LoopType::Yoyo)
        .SetTarget(outline)
        .SetLink([owner] { return static_cast<bool>(owner); })
        .OnComplete([owner] {
          if (Engine::Render::OutlineEffect* done = owner.Get()) done->SetEnabled(false);
        });
  }
}

void UpgradesOutlineProcessing::MarkNewTypes() {
  if (_upgrades == nullptr) return;
  auto& outlinables = _world->GetPool<Outlinable>();
  auto& waiting = _world->GetPool<WaitPauseEndTag>();
  for (const Engine::Ecs::Entity entity : *_idle) {
    const Data::PlayerUpgradeType type = outlinables.Get(entity).Type;
    const auto index = static_cast<std::size_t>(type);
    // The range check must come first, because test throws on an index past the bitset.
    if (index >= _showedTypes.size() || _showedTypes.test(index) || _upgrades->BonusLevel(type) <= 0) continue;
    // Set inside the loop, so a second object of the same type is skipped in this same pass.
    _showedTypes.set(index);
    waiting.Add(entity);
  }
}

}  // namespace Modules::QX::PlayerUpgrade
