// Goals for enemies that have none: ladders, wall points and the hero.
#include "game/enemies/EnemyTargetFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/SnowballComponent.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

namespace {
using Engine::Ecs::Entity;
using ViewHub::OrvaneView;
}  // namespace

void EnemyTargetFinder::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

// The exclusions decide how often an enemy is handled. Ranged enemies and snowballs leave their
// filters once they have MoveForward, flyers and melee bosses once they have TargetedEntity.
// Walkers leave only on TargetedEntity, so one already heading for a wall point stays a candidate
// for a ladder that appears later.
void EnemyTargetFinder::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _play = &_world->Filter<States::GamePlayState>().End();
  _walkers = &_world->Filter<SimpleEnemyTag, EnemyLine>().Exc<TargetedEntity, FlyingTag>().End();
  _ladders = &_world->Filter<Ladder, OrvaneView, EnemyLine>().End();
  _ranged = &_world->Filter<RangeEnemyTag, EnemyLine>().Exc<MoveForward, TargetedEntity>().End();
  _flyers = &_world->Filter<FlyEnemy>().Exc<TargetedEntity>().End();
  _meleeBosses = &_world->Filter<BossTag, MeleeEnemyTag>().Exc<TargetedEntity>().End();
  _snowballs = &_world->Filter<SnowBall, EnemyLine>().Exc<MoveForward>().End();
  _heroes = &_world->Filter<Hero::Player, OrvaneView>().End();
}

void EnemyTargetFinder::Run(Engine::Ecs::Systems& /*systems*/) {
  // GiveWallPoint dereferences the configuration without a test of its own, so this check has to
  // stay ahead of it.
  if (_play->GetEntitiesCount() == 0 || _config == nullptr) return;

  FindLadders();

  auto& lines = _world->GetPool<EnemyLine>();
  for (const Entity ranged : *_ranged) GiveWallPoint(ranged, lines.Get(ranged).Line);

  TargetHero(*_flyers);
  TargetHero(*_meleeBosses);

  auto& balls = _world->GetPool<SnowBall>();
  for (const Entity snowball : *_snowballs) {
    // A snowball without MoveForward is about to get its goal just below, so pushing is switched
    // on as it sets off and not on each frame of the roll.
    if (SnowballComponent* view = balls.Get(snowball).View.Get()) view->SetBallPushing(true);
    GiveWallPoint(snowball, lines.Get(snowball).Line);
  }
}

// The quota is counted afresh on each run from the walkers still without a TargetedEntity,
// wherever they are heading. The product is cut to a whole number: 2 walkers give 1.67, so 1, and
// a lone walker gives 0.835, so 0, and goes to the wall.
void EnemyTargetFinder::FindLadders() {
  // Single precision on purpose: 10 walkers give a quota of 8.
  int quota = static_cast<int>(static_cast<float>(_walkers->GetEntitiesCount()) * LadderShare);
  auto& lines = _world->GetPool<EnemyLine>();
  auto& views = _world->GetPool<OrvaneView>();
  auto& targets = _world->GetPool<TargetedEntity>();
  auto& forwards = _world->GetPool<MoveForward>();
  for (const Entity walker : *_walkers) {
    const Data::SpawnerType lane = lines.Get(walker).Line;
    bool matched = false;
    // The quota is tested once per walker, not per ladder, so three ladders in one lane can take
    // it from 1 to -2. The test for at least 1 then still turns the remaining walkers away.
    if (quota >= 1 && _ladders->GetEntitiesCount() > 0) {
      // Every ladder of the lane is taken in turn, so the last one wins and each costs one of the
      // quota; a ladder counts in whatever state it is.
      for (const Entity ladder : *_ladders) {
        if (lines.Get(ladder).Line != lane) continue;
        Engine::GameObject* object = views.Get(ladder).EngineObject.Get();
        if (object == nullptr) continue;
        TargetedEntity& target = targets.GetOrAdd(walker);
        target.TargetEntity = _world->PackEntity(ladder);
        target.Target = &object->GetTransform();
        // A walker may still hold the wall point of an earlier run; dropping it leaves the ladder
        // as its only goal.
        forwards.Del(walker);
        --quota;
        matched = true;
      }
    }
    // Reached when the quota is spent, the lane has no ladder, or its ladders have no object.
    if (!matched) GiveWallPoint(walker, lane);
  }
}

void EnemyTargetFinder::GiveWallPoint(Entity entity, Data::SpawnerType lane) {
  auto& forwards = _world->GetPool<MoveForward>();
  // Walkers come through here again on later runs. Without this return each visit would move the
  // lane's place along and the spacing would be lost.
  if (forwards.Has(entity)) return;
  Engine::Random& random = Engine::Random::Global();
  // The lane's first enemy starts at a random share of the wall; later ones use the place stored
  // by the one before.
  const float t = _places.Has(lane) ? _places.Get(lane) : random.Value();
  float next = t + random.Range(0.1f, 0.2f);
  // From 0.85 a step of 0.17 gives 1.02, which is past the end, so the next enemy starts again
  // somewhere in the first tenth.
  if (next >= 1.0f) next = random.Range(0.0f, 0.1f);
  _places.Set(lane, next);
  forwards.Add(entity).Target = MoveHelpers::WallPointAt(*_config, lane, t) + glm::vec3(0.0f, 0.0f, WallGoalDepth);
}

// With no hero, or none with an object, the attackers get no TargetedEntity, so they stay in their
// filter and are tried again on the next run.
void EnemyTargetFinder::TargetHero(Engine::Ecs::Filter& attackers) {
  if (attackers.GetEntitiesCount() == 0) return;
  auto& views = _world->GetPool<OrvaneView>();
  auto& targets = _world->GetPool<TargetedEntity>();
  for (const Entity hero : *_heroes) {
    Engine::GameObject* object = views.Get(hero).EngineObject.Get();
    if (object == nullptr) continue;
    for (const Entity attacker : attackers) {
      TargetedEntity& target = targets.GetOrAdd(attacker);
      target.TargetEntity = _world->PackEntity(hero);
      target.Target = &object->GetTransform();
    }
  }
}

}  // namespace Modules::QX::Enemies
