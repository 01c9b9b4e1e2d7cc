// Arrows flying on through their victims.
#include "game/hero/shots/CrossShotProcessing.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/hero/Components.h"
#include "game/hero/shots/ShotQueries.h"
#include "game/hero/shots/ShotRoll.h"

namespace Modules::QX::Hero {

using Data::PlayerUpgradeType;
using Data::PlayerUpgradesExtension::GetUpgrade;
using Engine::Ecs::Entity;

// Turns a bullet that has just hit into a request for a follow-up arrow. Run rolls the chance and
// checks the generation limit for each matching bullet, then Split builds one new entity holding
// the shot, its generation, its damage and a tag for its own removal. The generation is the state
// that links one arrow to the next: it is read from the old bullet and written, one higher, on the
// request.
void CrossShotProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonuses);
  injector.Fill(_upgrades);
}

void CrossShotProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // Requiring LastHittedSignal here is what lets Split read that component from the bullet without
  // asking whether it exists.
  _hits = &_world->Filter<PlayerBulletTag, ViewHub::OrvaneView, LastHittedSignal>().Exc<BulletRicocheted>().End();
}

void CrossShotProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _bonuses == nullptr || _upgrades == nullptr) return;
  const int level = ShotRoll::Level(*_upgrades, PlayerUpgradeType::CrossShot);
  if (level <= 0 || _hits->GetEntitiesCount() == 0) return;
  auto& crossShots = _world->GetPool<CrossShot>();
  for (const Entity bullet : *_hits) {
    if (!ShotRoll::Passes(*_bonuses, *_upgrades, PlayerUpgradeType::CrossShot)) continue;
    // An arrow without the mark is the original, generation 0. With a limit of 2, generation 0
    // yields 1, generation 1 yields 2, and generation 2 stops.
    const int generation = crossShots.Has(bullet) ? crossShots.Get(bullet).Count : 0;
    if (generation >= GetUpgrade(_bonuses->NumberOfCrossShot, level)) continue;
    Split(bullet, generation);
  }
}

void CrossShotProcessing::Split(Entity bullet, int generation) {
  const Engine::Transform* transform = ShotQueries::TransformOf(*_world, bullet);
  // Leaving before NewEntity means a bullet without a transform leaves no half-filled request
  // behind.
  if (transform == nullptr) return;
  const glm::vec3 from = transform->GetPosition();
  const glm::vec3 heading = transform->Forward();
  const float distance = _bonuses->CrossShotFlyDistance;

  const Entity entity = _world->NewEntity();
  ShotSignal& shot = _world->GetPool<ShotSignal>().Add(entity);
  shot.ShootPoint = from;
  // The heading's vertical part is dropped and the rest is not stretched to make up for it:
  // heading (0.6, -0.8, 0) with distance 10 gives a target 6 units away at the starting height.
  shot.TargetPosition = {from.x + distance * heading.x, from.y, from.z + distance * heading.z};
  CrossShot& pass = _world->GetPool<CrossShot>().Add(entity);
  pass.Count = generation + 1;
  pass.LastHitted = _world->GetPool<LastHittedSignal>().Get(bullet).Hitted;
  // Each generation starts from the hero's full damage, so the factors do not compound. With 100
  // damage and factors of 0.8 and 0.6, the second generation hits for 60, not 48.
  _world->GetPool<CustomDamage>().Add(entity).Value =
      _config->GetPlayerDamage(*_upgrades, *_bonuses) * GetUpgrade(_bonuses->CrossShotEachShotDmgMultiplier, generation + 1);
  // The request goes once the bullet has taken its marks, as the triple shot's do; it would
  // otherwise keep its CrossShot for the rest of the scene.
  _world->GetPool<States::DestroyTag>().Add(entity).DestroyTime = 0.0f;
}

}  // namespace Modules::QX::Hero
