// Ladder carriers walking to their wall slot and raising their ladder there.
#include "game/enemies/LadderEnemyMoveProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/render/TransformRef.h"
#include "engine/tween/Scheduler.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "framework/utils/GameObjectExtensions.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerTypes.h"
#include "game/data/PlayerUpgrades.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/battlefield/LadderTemplate.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"

namespace Modules::QX::Enemies {

namespace {

using Engine::Ecs::Entity;

// The carrier stops this far short of its slot, on the field's side, and raises the ladder from there.
constexpr glm::vec3 CarrierStandOff{0.0f, 0.0f, -1.0f};
// A squared distance, so the carrier counts as arrived within 1 unit of its goal. As the goal is
// itself 1 unit short of the slot, the ladder may go up with the carrier as much as 2 units from
// the slot.
constexpr float ArrivedSqrDistance = 1.0f;
// The carried ladder's pose when it is set down, before it swings up.
constexpr glm::vec3 LadderDownEuler{-135.0f, 0.0f, 0.0f};

}  // namespace

void LadderEnemyMoveProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_upgrades);
  injector.Fill(_time);
}

// TargetedPosition splits the carriers in two groups: those without it still need a slot, those
// with it are walking. RaiseLadder removes EnemyWithLadder, which takes a carrier out of both.
void LadderEnemyMoveProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _play = &_world->Filter<States::GamePlayState>().End();
  _pause = &_world->Filter<Flow::EnemiesPausedTag>().End();
  _newCarriers = &_world->Filter<Enemy, EnemyWithLadder, EnemyLine>().Exc<TargetedPosition>().End();
  _carriers = &_world->Filter<Enemy, EnemyWithLadder, EnemyLine, TargetedPosition, ViewHub::OrvaneView>().End();
}

// Returns the lane's current place and stores the one after it, so each call uses up a slot: a
// lane's first carrier gets 0.4 and leaves 0.6 for the second.
float LadderEnemyMoveProcessing::NextSlot(Data::SpawnerType lane) {
  const float t = _places.Has(lane) ? _places.Get(lane) : FirstSlot;
  // Single precision on purpose: 0.4 + 0.2 + 0.2 + 0.2 lands exactly on 1.0 in floats, so the
  // wall's far end gets its ladder before the row starts again from 0.
  const float next = t + SlotStep;
  // The comparison is strict so that 1.0 itself is kept; only the following 1.2 turns into 0.
  _places.Set(lane, next > 1.0f ? 0.0f : next);
  return t;
}

void LadderEnemyMoveProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_play->GetEntitiesCount() == 0 || _pause->GetEntitiesCount() > 0 || _config == nullptr) return;

  auto& enemies = _world->GetPool<Enemy>();
  auto& lines = _world->GetPool<EnemyLine>();
  auto& slots = _world->GetPool<TargetedPosition>();
  for (const Entity carrier : *_newCarriers) {
    // The hold pose is set once, as the slot added below takes the carrier out of this filter.
    if (EnemyAnimations* animations = enemies.Get(carrier).Animations.Get()) animations->OnLadderHold(true);
    const Data::SpawnerType lane = lines.Get(carrier).Line;
    const glm::vec3 slot = MoveHelpers::WallPointAt(*_config, lane, NextSlot(lane));
    slots.Add(carrier).Position = slot;
  }

  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  for (const Entity carrier : *_carriers) {
    Engine::GameObject* object = views.Get(carrier).EngineObject.Get();
    if (object == nullptr) continue;
    const glm::vec3 goal = slots.Get(carrier).Position + CarrierStandOff;
    // This is a distance, not a speed: GetEnemySpeed has already multiplied by the frame time, so
    // a speed of 5 over 0.02 s gives 0.1, before any slow or ice.
    const float step =
        MoveHelpers::GetEnemySpeed(enemies.Get(carrier).Config.Speed, *_world, carrier, _time->DeltaTime, *_config);
    Utils::GameObjectExtensions::MoveTowards(*object, goal, step, /*rotateTowardTarget=*/true);
    // Measured after the move, so a carrier that gets close enough raises its ladder in the same
    // frame.
    const glm::vec3 left = goal - object->GetTransform().GetPosition();
    if (glm::dot(left, left) <= ArrivedSqrDistance) RaiseLadder(carrier);
  }
}

// Turns the carried ladder into an entity and starts its swing, then makes the carrier an ordinary
// enemy at once, without waiting for the swing to end. Lane and slot are copied first, since the
// carrier's TargetedPosition is removed at the end.
void LadderEnemyMoveProcessing::RaiseLadder(Entity carrier) {
  auto& enemies = _world->GetPool<Enemy>();
  const Data::SpawnerType lane = _world->GetPool<EnemyLine>().Get(carrier).Line;
  const glm::vec3 slot = _world->GetPool<TargetedPosition>().Get(carrier).Position;
  LadderTemplate* ladder = _world->GetPool<EnemyWithLadder>().Get(carrier).Ladder.Get();

  // A carrier with no ladder object skips the raising but is still converted below; otherwise it
  // would stay at the wall as a carrier.
  if (ladder != nullptr && ladder->GetGameObject() != nullptr) {
    const Entity ladderEntity = _world->NewEntity();
    // EnemyTargetFinder matches ladders to walkers by this line, so the new entity has to carry
    // its carrier's lane.
    _world->GetPool<EnemyLine>().Add(ladderEntity).Line = lane;
    Engine::Transform& transform = ladder->GetGameObject()->GetTransform();
    ladder->Spawn(ladderEntity, *_world);

    // Detached before it is placed, so that the ladder stays at the slot when the carrier walks
    // on.
    transform.SetParent(nullptr, /*worldPositionStays=*/true);
    transform.SetPosition(slot);
    transform.SetEulerAngles(LadderDownEuler);
    // Both turns are about the X axis, so they add up: -135 plus 80 leaves the raised ladder at
    // -55 degrees.
    const glm::quat up = transform.GetRotation() * Engine::Math::AngleAxis(RaiseDegrees, {1.0f, 0.0f, 0.0f});

    // The tween's callbacks run after this method has returned, and the ladder may be gone by
    // then. They therefore hold a link they can test and a packed entity, not a bare pointer or
    // id.
    const Engine::Render::TransformRef link = &transform;
    const Engine::Ecs::PackedEntityWithWorld packed = _world->PackEntityWithWorld(ladderEntity);
    // Read once as the swing starts and captured by value; an upgrade gained during the half
    // second does not change this ladder. Without a StrongWall entry the level is 0.
    int wallLevel = 0;
    if (_upgrades != nullptr) {
      const auto found = _upgrades->BonusLevels.find(Data::PlayerUpgradeType::StrongWall);
      if (found != _upgrades->BonusLevels.end()) wallLevel = found->second;
    }
    Engine::Tween::Default()
        .To(
            [link] { return link ? link->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f); },
            [link](glm::quat rotation) {
              if (link) link->SetRotation(rotation);
            },
            up, RaiseSeconds)
        .SetEase(Engine::Tween::Ease::OutBounce)
        .SetTarget(link.Get())
        .SetLink([link] { return static_cast<bool>(link); })
        .OnComplete([packed, wallLevel] {
          Engine::Ecs::World* world = nullptr;
          Entity raised = Engine::Ecs::NullEntity;
          // If the ladder's entity died during the swing, there is no bar, no sound and no tag.
          if (!packed.Unpack(world, raised)) return;
          auto& ladders = world->GetPool<Ladder>();
          if (ladders.Has(raised)) ladders.Get(raised).SetActiveProgressBar(true, wallLevel);
          if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnLadderPut();
          // The tag comes only once the ladder is up. The ladder filter in EnemyTargetFinder does
          // not ask for it, so walkers can be sent to a ladder that is still swinging.
          world->GetPool<LadderActiveTag>().GetOrAdd(raised);
        });
  }

  if (EnemyAnimations* animations = enemies.Get(carrier).Animations.Get()) animations->OnLadderHold(false);
  _world->GetPool<EnemyWithLadder>().Del(carrier);
  _world->GetPool<TargetedPosition>().Del(carrier);
  // With this tag and its EnemyLine the carrier can be picked up by EnemyTargetFinder as a walker,
  // which gives it its next goal.
  _world->GetPool<SimpleEnemyTag>().GetOrAdd(carrier);
  _world->GetPool<PlayerCanTargetTag>().GetOrAdd(carrier);
}

}  // namespace Modules::QX::Enemies
