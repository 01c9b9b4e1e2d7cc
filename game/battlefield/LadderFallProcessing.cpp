// The push of a ladder.
#include "game/battlefield/LadderFallProcessing.h"

#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/battlefield/BattlefieldTweens.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/flow/SoundController.h"

namespace Modules::QX::Enemies {

namespace {

// Lying on its back on the ground in front of the wall.
constexpr glm::vec3 FallenEuler{-180.0f, 0.0f, 0.0f};

}  // namespace

void LadderFallProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void LadderFallProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _pushed = &_world->Filter<Ladder, ViewHub::OrvaneView, PlayerInteractedSignal>().End();
  _climbers = &_world->Filter<Enemy, Climbing, ViewHub::OrvaneView>().End();
}

// Acts only when play is on, something was pushed and the config is there, because both Push and
// DropClimbers read the config without checking it.
void LadderFallProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0 || _pushed->GetEntitiesCount() == 0 || _config == nullptr) return;
  // Push removes Ladder, so each ladder leaves the filter while it is walked.
  for (const Engine::Ecs::Entity ladder : *_pushed) Push(ladder);
}

// Without a view transform there is no tween and no climber is dropped, but the trace is still
// made and the ladder still loses Ladder.
void LadderFallProcessing::Push(Engine::Ecs::Entity ladder) {
  Ladder& data = _world->GetPool<Ladder>().Get(ladder);
  Engine::Transform* transform = _world->GetPool<ViewHub::OrvaneView>().Get(ladder).Transform;
  data.SetActiveProgressBar(false, 0);
  const float fall = _config->LadderDisappearTime;
  const float wait = _config->LadderWaitBeforeScaleDown;

  if (transform != nullptr) {
    // Copied out of the component, because the callback runs after Ladder has been deleted from
    // the entity.
    const Engine::Ref<Engine::Fx::ParticleSystem> land = data.OnLand;
    // The steps run in order: the rotation speeds up towards the ground, then particles and sound
    // fire together at the landing, then the ladder lies still and shrinks.
    Engine::Tween::Default()
        .Sequence()
        .Append(BattlefieldTweens::LocalRotateTo(*transform, FallenEuler, fall).SetEase(Engine::Tween::Ease::InCubic))
        .AppendCallback([land] {
          if (Engine::Fx::ParticleSystem* particles = land.Get()) particles->DetachAndPlay();
        })
        .AppendCallback([] {
          if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnLadderFall();
        })
        .AppendInterval(wait)
        .Append(BattlefieldTweens::ScaleTo(*transform, glm::vec3(0.0f), SCALE_TIME))
        .SetTarget(transform);
    // Done while the ladder still stands, so the climbers are its children before the rotation
    // carries them down.
    DropClimbers(ladder, *transform);
  }

  // The sweep needs an entity of its own, as the pushed ladder keeps neither its Ladder component
  // nor the ends stored in it.
  const Engine::Ecs::Entity trace = _world->NewEntity();
  _world->GetPool<LadderFallen>().Add(trace) = LadderFallen{data.Begin, data.End};
  // Same length as the rotation, so the sweep is held back until the ladder lies flat.
  _world->GetPool<States::WaitTimer>().Add(trace).RemainingTime = fall;
  _world->GetPool<LevelSpawner::LevelEntityTag>().Add(trace);
  _world->GetPool<Flow::RemoveOnNextLevelTag>().Add(trace);

  _world->GetPool<LadderFallingTag>().GetOrAdd(ladder);
  // Adds up the tween's three timed parts. With a fall of 1 second and a wait of 0.5 the ladder
  // lasts 1 + 0.5 + 0.2 = 1.7 seconds, just long enough to finish shrinking.
  _world->GetPool<States::DestroyTag>().GetOrAdd(ladder).DestroyTime = fall + wait + SCALE_TIME;
  // Must stay last: data refers into this pool, and the trace above still copies both ends from
  // it.
  _world->GetPool<Ladder>().Del(ladder);
}

// Walks all climbers in the world and picks out those whose stored ladder is this one.
void LadderFallProcessing::DropClimbers(Engine::Ecs::Entity ladder, Engine::Transform& ladderTransform) {
  const Engine::Ecs::PackedEntity packed = _world->PackEntity(ladder);
  auto& climbing = _world->GetPool<Climbing>();
  auto& views = _world->GetPool<ViewHub::OrvaneView>();
  auto& enemies = _world->GetPool<Enemy>();
  auto& destroy = _world->GetPool<States::DestroyTag>();
  // Losing Enemy takes a climber out of the filter while it is walked.
  for (const Engine::Ecs::Entity enemy : *_climbers) {
    const Engine::Ecs::PackedEntity& on = climbing.Get(enemy).Ladder;
    // Id and generation must both match; the id alone could belong to an earlier entity that used
    // the same slot.
    if (on.Id != packed.Id || on.Gen != packed.Gen) continue;
    if (Engine::Transform* transform = views.Get(enemy).Transform) transform->SetParent(&ladderTransform);
    // Without Enemy these climbers are passed over by the landing sweep, which asks for that
    // component, so they are not killed a second time for experience.
    enemies.Del(enemy);
    // They last as long as the fall itself, and so are gone before the ladder's wait and shrink
    // end.
    destroy.GetOrAdd(enemy).DestroyTime = _config->LadderDisappearTime;
  }
}

}  // namespace Modules::QX::Enemies
