// The hero's movement, target choice and facing.
#include "game/hero/PlayerMoveAndTargetProcessing.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/joystick/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/data/StatsChange.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Hero {

namespace {

// Below this squared length the vector to the target gives no direction to face.
constexpr float ZeroSqrMagnitude = 9.9999994e-11f;

float SqrMagnitude(glm::vec3 v) { return glm::dot(v, v); }

}  // namespace

// Bonuses and time are checked for null where they are used; config and upgrades are dereferenced
// directly, so they have to be present.
void PlayerMoveAndTargetProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Require(_config);
  injector.Fill(_bonuses);
  injector.Require(_upgrades);
  injector.Fill(_time);
}

void PlayerMoveAndTargetProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _joystick = &_world->Filter<Joystick::JoystickData>().End();
  _heroes = &_world->Filter<Player, ViewHub::OrvaneView>().End();
  // The exclusion keeps this filter and the low priority one apart, so FindTarget can search them
  // as two separate passes.
  _enemies = &_world->Filter<Enemies::Enemy, Enemies::PlayerCanTargetTag, ViewHub::OrvaneView>()
                  .Exc<Enemies::LowPriorityEnemyTag>()
                  .End();
  _lowPriority =
      &_world->Filter<Enemies::LowPriorityEnemyTag, Enemies::PlayerCanTargetTag, ViewHub::OrvaneView>().End();
}

// The stick is read once, before the loop, into _moveDirection, which Steer then uses for moving,
// facing and the run animation.
void PlayerMoveAndTargetProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_paused->GetEntitiesCount() > 0) return;
  ReadJoystick();
  for (const Engine::Ecs::Entity hero : *_heroes) Steer(hero);
}

void PlayerMoveAndTargetProcessing::ReadJoystick() {
  auto& joysticks = _world->GetPool<Joystick::JoystickData>();
  const bool inPlay = _gamePlay->GetEntitiesCount() > 0;
  for (const Engine::Ecs::Entity entity : *_joystick) {
    const glm::vec2 input = joysticks.Get(entity).Input;
    // Both stick axes are negated on the ground plane: input (0, 1) becomes (0, 0, -1). Outside
    // play the direction is zero, yet Steer still runs, so the hero stands but keeps choosing and
    // facing targets.
    _moveDirection = inPlay ? glm::vec3(-input.x, 0.0f, -input.y) : glm::vec3(0.0f);
  }
}

void PlayerMoveAndTargetProcessing::Steer(Engine::Ecs::Entity hero) {
  Player& player = _world->GetPool<Player>().Get(hero);
  Engine::Transform* transform = _world->GetPool<ViewHub::OrvaneView>().Get(hero).Transform;
  if (transform == nullptr) return;

  // Held still until the joystick moves it again, which it does on its next frame of input.
  if (_world->GetPool<ReviveInProgressTag>().Has(hero) || _world->GetPool<Stunned>().Has(hero)) {
    _moveDirection = glm::vec3(0.0f);
  }
  const float delta = _time != nullptr ? _time->DeltaTime : 0.0f;
  // The stick's length scales the step: speed 5, stick at 0.5 and a 0.02 s frame move the hero
  // 0.05. Moving comes first so that the range below is measured from the new position.
  transform->SetPosition(transform->GetPosition() + Speed() * delta * _moveDirection);

  const float range = _config->PlayerConfigs.Get(_upgrades->CurrentSkin).ShootRange;
  const float sqrRange = range * range;
  FindTarget(transform->GetPosition(), sqrRange);
  Face(*transform, sqrRange);

  player.LookAtEntity = _nearEnemyEntity != Engine::Ecs::NullEntity ? _world->PackEntityWithWorld(_nearEnemyEntity)
                                                                    : Engine::Ecs::PackedEntityWithWorld{};
  // With no target this still holds the last enemy's transform; LookAtEntity is the field that
  // tells whether there is a target.
  player.LookAtTransform = _nearEnemyTransform;
  // The animator gets the squared length: a stick at 0.5 reports 0.25.
  if (PlayerAnimations* animations = player.Animations.Get()) animations->OnRun(SqrMagnitude(_moveDirection));
}

// The flat change is added before the multiplier, so the upgrade scales it too: base 5, change 1
// and multiplier 1.2 give 7.2.
float PlayerMoveAndTargetProcessing::Speed() const {
  float speed = _config->PlayerConfigs.Get(_upgrades->CurrentSkin).Speed;
  if (_upgrades->StatsChanged) speed += _upgrades->StatsChanged->RunSpeedChange;
  const int level = _upgrades->BonusLevel(Data::PlayerUpgradeType::IncreaseSpeed);
  if (level > 0 && _bonuses != nullptr) {
    speed *= Data::PlayerUpgradesExtension::GetUpgrade(_bonuses->RunningSpeedMultiplier, level);
  }
  return speed;
}

void PlayerMoveAndTargetProcessing::FindTarget(glm::vec3 heroPosition, float sqrRange) {
  // Starts as the range limit and shrinks to the best distance so far, so one comparison serves
  // both purposes.
  _minSqrMagnitude = sqrRange;
  _nearEnemyEntity = Engine::Ecs::NullEntity;
  for (const Engine::Ecs::Entity enemy : *_enemies) FindNearEnemy(enemy, heroPosition);
  // Bosses come second: only when no ordinary enemy stands strictly inside the range.
  if (_nearEnemyEntity == Engine::Ecs::NullEntity || !(_minSqrMagnitude < sqrRange)) {
    // An ordinary enemy exactly at the range stays the target unless this pass finds one at that
    // distance or nearer.
    for (const Engine::Ecs::Entity enemy : *_lowPriority) FindNearEnemy(enemy, heroPosition);
  }
}

void PlayerMoveAndTargetProcessing::FindNearEnemy(Engine::Ecs::Entity enemy, glm::vec3 heroPosition) {
  Engine::Transform* transform = _world->GetPool<ViewHub::OrvaneView>().Get(enemy).Transform;
  if (transform == nullptr) return;
  const glm::vec3 toEnemy = transform->GetPosition() - heroPosition;
  const float sqrDistance = SqrMagnitude(toEnemy);
  // With range 6 and enemies at 5, 3 and 4, the limit goes from 36 to 25 to 9, and the last, at
  // 16, is turned away.
  if (sqrDistance > _minSqrMagnitude) return;
  // These four fields change together, so they describe the same enemy.
  _enemyDirection = toEnemy;
  _minSqrMagnitude = sqrDistance;
  _nearEnemyEntity = enemy;
  _nearEnemyTransform = transform;
}

void PlayerMoveAndTargetProcessing::Face(Engine::Transform& transform, float sqrRange) const {
  // When nothing was found the minimum still equals the squared range, so this test also keeps an
  // old _enemyDirection from being used. An enemy exactly at the range is targeted but not faced.
  if (_minSqrMagnitude < sqrRange) {
    // Height is dropped so the hero stays upright when the enemy stands higher or lower.
    const glm::vec3 flat(_enemyDirection.x, 0.0f, _enemyDirection.z);
    if (SqrMagnitude(flat) >= ZeroSqrMagnitude) transform.SetRotation(Engine::Math::LookRotation(flat));
    return;
  }
  const float moveSqr = SqrMagnitude(_moveDirection);
  // A stick at 0.3 gives 0.09 and moves the hero without turning it; 0.4 gives 0.16 and turns it.
  if (moveSqr > TurnMoveSqrMagnitude) transform.SetRotation(Engine::Math::LookRotation(_moveDirection));
}

}  // namespace Modules::QX::Hero
