// The saws' travel.
#include "game/progression/effects/SawMoveProcessing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/states/Components.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/flow/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

namespace {

// Drives the saws back and forth between the ends of their track. Run first counts down the rests
// and then moves the saws that are not resting; on arrival Move snaps the saw to the end, picks
// the opposite end and adds StoppedSaw, which keeps it out of the running filter until the rest is
// over. The tag that makes a saw run and its first target come from SawUpgradeProcessing. Within
// this distance on x a saw counts as level with its target and gets no direction.
constexpr float SameX = 0.00001f;

}  // namespace

void SawMoveProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_bonuses);
}

void SawMoveProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _resting = &_world->Filter<StoppedSaw>().End();
  _running = &_world->Filter<SawView, ActiveSawTag>().Exc<StoppedSaw>().End();
  _tracks = &_world->Filter<BaseSaw>().End();
}

void SawMoveProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _bonuses == nullptr) return;
  if (_gamePlay->GetEntitiesCount() == 0 || _paused->GetEntitiesCount() > 0) return;
  const float dt = _time->DeltaTime;
  auto& resting = _world->GetPool<StoppedSaw>();
  for (const Engine::Ecs::Entity saw : *_resting) {
    StoppedSaw& stop = resting.Get(saw);
    stop.RemainingTime -= dt;
    // Rests are handled before the moves, so a saw whose time is up has lost the component by the
    // time the running saws are visited.
    if (stop.RemainingTime <= 0.0f) resting.Del(saw);
  }
  for (const Engine::Ecs::Entity saw : *_running) Move(saw, dt);
}

void SawMoveProcessing::Move(Engine::Ecs::Entity entity, float deltaTime) {
  SawView& saw = _world->GetPool<SawView>().Get(entity);
  Engine::Transform* transform = saw.Transform.Get();
  const Engine::Transform* next = saw.NextPoint.Get();
  // A saw with no target stands still, as when no track offered a left end.
  if (transform == nullptr || next == nullptr) return;
  const float gap = next->GetPosition().x - transform->GetPosition().x;
  const float direction = std::abs(gap) <= SameX ? 0.0f : (gap > 0.0f ? 1.0f : -1.0f);
  const float step = _bonuses->SawSpeed * deltaTime;
  transform->Translate(transform->TransformDirection({direction * step, 0.0f, 0.0f}));
  // The gap is the one from before the step. With a speed of 5 and a frame of 0.1 s the step is
  // 0.5, so a saw 0.4 away has just gone 0.1 too far and counts as arrived. With the fixed
  // distance alone, a long step could jump over the end unnoticed.
  if (std::abs(gap) > std::max(step, ArriveDistance)) return;

  // Takes back any overshoot; y and z stay as they are.
  glm::vec3 position = transform->GetPosition();
  position.x = next->GetPosition().x;
  transform->SetPosition(position);
  // The saw does not know its track, so the track is found by comparing its ends with the target
  // reached. If none matches, the target stays the same.
  for (const Engine::Ecs::Entity track : *_tracks) {
    const BaseSaw& ends = _world->GetPool<BaseSaw>().Get(track);
    if (ends.LeftPoint.Get() == next) {
      saw.NextPoint = ends.RightPoint;
      break;
    }
    if (ends.RightPoint.Get() == next) {
      saw.NextPoint = ends.LeftPoint;
      break;
    }
  }
  _world->GetPool<StoppedSaw>().GetOrAdd(entity).RemainingTime = _bonuses->SawEndPauseTime;
}

}  // namespace Modules::QX::PlayerUpgrade
