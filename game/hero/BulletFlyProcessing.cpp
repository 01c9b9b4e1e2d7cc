// The bullets' arcs.
#include "game/hero/BulletFlyProcessing.h"

#include <cassert>

#include "engine/core/MathUtil.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

using ViewHub::OrvaneView;

// Computes each flying bullet's position afresh from its start, its aim and the share of its
// flight time that has passed, so no error builds up from frame to frame. Init leaves parked
// bullets out of the filter, and Run picks the curve once for all of them. Bullet.TargetPosition
// doubles as the memory of where the target was last seen.
void BulletFlyProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_playerUpgrades);
  injector.Fill(_time);
}

void BulletFlyProcessing::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _bullets = &_world->Filter<Bullet, OrvaneView>().Exc<InPoolTag>().End();
}

void BulletFlyProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_bullets->GetEntitiesCount() == 0 || _config == nullptr) return;
  const Data::PlayerSkinType skin =
      _playerUpgrades != nullptr ? _playerUpgrades->CurrentSkin : Data::PlayerSkinType::Archer;
  // Every bullet, the allies' too, flies on the current hero's curve.
  const Engine::Anim::AnimationCurve& curve = _config->PlayerConfigs.Get(skin).FlyCurve;
  auto& bullets = _world->GetPool<Bullet>();
  auto& views = _world->GetPool<OrvaneView>();

  for (const Engine::Ecs::Entity entity : *_bullets) {
    Bullet& bullet = bullets.Get(entity);
    Engine::Transform* transform = views.Get(entity).Transform;
    if (transform == nullptr) continue;

    // A bullet spawned at 10.0 with a flight time of 0.8 has t = 0.25 at 10.2. The clamp holds t
    // at 1 after the flight time.
    const float t = Engine::Math::Clamp01((_time->Time - bullet.SpawnTime) / bullet.FloatTime);
    glm::vec3 aim = bullet.TargetPosition;
    if (bullet.TargetEntity.IsAlive()) {
      // The stored position stays without the offset, which goes only into the local aim; stored
      // with it, the aim would climb on each run once the target's transform is gone.
      if (const Engine::Transform* target = bullet.Target.Get()) bullet.TargetPosition = target->GetPosition();
      aim = bullet.TargetPosition + _config->PlayerShotTargetOffset;
    }
    // With a start height of 2 and an aim height of 0, e = 1.5 gives 3, e = 1 gives 2 and e = 0.25
    // gives 0.5.
    const float e = curve.Evaluate(t);
    const glm::vec3 position(bullet.Start.x + t * (aim.x - bullet.Start.x),
                             bullet.Start.y + (1.0f - e) * (aim.y - bullet.Start.y),
                             bullet.Start.z + t * (aim.z - bullet.Start.z));
    // The bullet faces along the straight line from start to target, not along its arc, so it does
    // not tip as the height changes.
    transform->SetRotation(Engine::Math::LookRotation(bullet.TargetPosition - bullet.Start));
    transform->SetPosition(position);
  }
}

}  // namespace Modules::QX::Hero
