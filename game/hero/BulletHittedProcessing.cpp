// Bullets that hit.
#include "game/hero/BulletHittedProcessing.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/flow/Components.h"
#include "game/hero/BulletAnimations.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

// Turns the HittedSignal that BulletOnTrigger puts on a bullet into the DestroySignal that
// BulletDestroyer acts on.
void BulletHittedProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _hitted = &_world->Filter<Bullet, BulletAnimations, HittedSignal>().End();
}

void BulletHittedProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_hitted->GetEntitiesCount() == 0) return;
  auto& animations = _world->GetPool<BulletAnimations>();
  auto& heroBullets = _world->GetPool<PlayerBulletTag>();
  auto& destroy = _world->GetPool<Flow::DestroySignal>();
  for (const Engine::Ecs::Entity entity : *_hitted) {
    if (heroBullets.Has(entity)) {
      // An empty view reference only costs the effect; the bullet is still marked below.
      if (ViewComponents::BulletAnimations* view = animations.Get(entity).Animations.Get()) view->OnHitted();
    }
    // GetOrAdd, since BulletLandedTracker may mark the same bullet for disposal too.
    destroy.GetOrAdd(entity);
  }
}

}  // namespace Modules::QX::Hero
