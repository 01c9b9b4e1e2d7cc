// The boss warning's decider.
#include "game/screens/ShowBossTextUISystem.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/enemies/Components.h"
#include "game/screens/BossTextUI.h"

namespace Modules::QX::Screens {

// Turns the spawn of a boss into a warning on the HUD. Init caches the world and two filters, and
// Run, which needs them, tests the first and walks the second.
void ShowBossTextUISystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _spawnedBosses = &_world->Filter<Enemies::BossTag, Enemies::SpawnedSignal>().End();
  _views = &_world->Filter<BossTextUIView>().End();
}

void ShowBossTextUISystem::Run(Engine::Ecs::Systems& /*systems*/) {
  // The count is only compared with zero, so two bosses in one run still start each view's
  // animation once.
  if (_spawnedBosses->GetEntitiesCount() == 0) return;
  auto& views = _world->GetPool<BossTextUIView>();
  for (const Engine::Ecs::Entity entity : *_views) {
    if (BossTextUI* view = views.Get(entity).View.Get()) view->ShowAnimation();
  }
}

}  // namespace Modules::QX::Screens
