// Fights with knights.
#include "game/enemies/SimpleEnemyFightProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/physics/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"

namespace Modules::QX::Enemies {

// Settles each Victim enemy as a fighter or a runner. A knight that still unpacks and has no
// DestroyTag becomes the enemy's target; otherwise its run animation and agent resume and its
// fight components go. The filter skips enemies that already have a TargetedEntity, so an engaged
// enemy comes back here only after that target has been removed.
void SimpleEnemyFightProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _victims = &_world->Filter<Enemy, SimpleEnemyTag, Victim, Physics::NavMeshAgentRef>().Exc<TargetedEntity>().End();
}

void SimpleEnemyFightProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& victims = _world->GetPool<Victim>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& going = _world->GetPool<States::DestroyTag>();
  for (const Engine::Ecs::Entity enemy : *_victims) {
    Engine::Ecs::Entity knight = Engine::Ecs::NullEntity;
    // Unpack fails once the knight's entity is gone; DestroyTag catches one that still exists but
    // is on its way out.
    if (_world->Unpack(victims.Get(enemy).Attacker, knight) && !going.Has(knight)) {
      const Engine::Transform* transform = views.Has(knight) ? views.Get(knight).Transform : nullptr;
      // A knight without a view is still targeted, with a null transform.
      _world->GetPool<TargetedEntity>().Add(enemy) = TargetedEntity{_world->PackEntity(knight), transform};
      continue;
    }
    if (EnemyAnimations* animations = _world->GetPool<Enemy>().Get(enemy).Animations.Get()) animations->ReturnToRun();
    if (Engine::Nav::NavMeshAgent* agent = _world->GetPool<Physics::NavMeshAgentRef>().Get(enemy).Ref.Get())
      agent->SetStopped(false);
    _world->GetPool<FightingTag>().Del(enemy);
    // Without Victim the enemy leaves the filter, so this return to running isn't repeated every
    // frame.
    _world->GetPool<Victim>().Del(enemy);
  }
}

}  // namespace Modules::QX::Enemies
