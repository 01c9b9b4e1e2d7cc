// The swap between lobby previews and play scenery.
#include "game/flow/WorldTransitionProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/tween/Scheduler.h"
#include "framework/levelspawner/Components.h"
#include "framework/levelspawner/LevelLoadingView.h"
#include "framework/physics/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"

namespace Modules::QX::Flow {

using ViewHub::OrvaneView;

// Swaps the lobby previews and the play scenery by position alone; neither set is spawned or
// switched off here. Run learns the shown place once, then looks for play being entered and after
// that for a spawned level. StartPlay and ShowLobby each send one set out and bring the other in
// through Move, and _isPreviewActive remembers which set is in place. Every object moved also
// schedules a delayed call that hides the loading view, so part of the work happens after Run has
// returned.
void WorldTransitionProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_loadingView);
}

void WorldTransitionProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _visuals = &_world->Filter<LevelVisuals, OrvaneView>().End();
  _previews = &_world->Filter<LevelsPreview, OrvaneView>().End();
  _playEntered = &_world->Filter<States::GamePlayState, States::StateEnter>().End();
  _levelSpawned = &_world->Filter<LevelSpawner::LevelSpawnedSignal>().End();
  _skipTTS = &_world->Filter<SkipTTSTag>().End();
  _levels = &_world->Filter<Level>().End();
  _heroes = &_world->Filter<Hero::Player, OrvaneView, Physics::NavMeshAgentRef>().End();
}

void WorldTransitionProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  // Tried again on each run until a level offers a usable Prairies scenery.
  if (!_isZeroPositionInitialized) InitZeroPosition();
  // The flag starts true and StartPlay clears it, so entering play again with the scenery already
  // in place moves nothing and rebuilds nothing.
  if (_playEntered->GetEntitiesCount() > 0 && _isPreviewActive) StartPlay();
  // Checked second, so if both events fall in one run the lobby set is the one left in place. A
  // SkipTTSTag entity suppresses the swap.
  if (_levelSpawned->GetEntitiesCount() > 0 && _skipTTS->GetEntitiesCount() == 0) ShowLobby();
}

// Takes the first level whose Prairies piece exists, still resolves and has a parent. If none
// qualifies, the flag stays false and Run calls this again.
void WorldTransitionProcessing::InitZeroPosition() {
  auto& visuals = _world->GetPool<LevelVisuals>();
  for (const Engine::Ecs::Entity entity : *_visuals) {
    const WorldPiece& pieces = visuals.Get(entity).Visuals;
    const auto prairies = pieces.find(Data::WorldType::Prairies);
    if (prairies == pieces.end()) continue;
    const Engine::GameObject* scenery = prairies->second.Get();
    const Engine::Transform* parent = scenery != nullptr ? scenery->GetTransform().GetParent() : nullptr;
    if (parent == nullptr) continue;
    _zeroPosition = parent->GetPosition();
    _levelPreviewYOffset = PreviewYOffset;
    _isZeroPositionInitialized = true;
    return;
  }
}

void WorldTransitionProcessing::StartPlay() {
  if (_loadingView != nullptr) _loadingView->Show();
  Move(*_previews, /*in=*/false, _levelPreviewYOffset);
  Move(*_visuals, /*in=*/true, glm::vec3(0.0f));
  _isPreviewActive = false;

  auto& levels = _world->GetPool<Level>();
  // The scenery must already be in place here, since the surfaces are built from where it stands.
  // The heroes follow last, so their agents wake on the new mesh.
  for (const Engine::Ecs::Entity entity : *_levels) {
    if (Engine::Nav::NavMeshSurface* surface = levels.Get(entity).Surface.Get()) surface->BuildNavMesh();
  }
  PlaceHeroes();
}

void WorldTransitionProcessing::ShowLobby() {
  if (_loadingView != nullptr) _loadingView->Show();
  Move(*_previews, /*in=*/true, _levelPreviewYOffset);
  Move(*_visuals, /*in=*/false, glm::vec3(0.0f));
  _isPreviewActive = true;
}

void WorldTransitionProcessing::Move(Engine::Ecs::Filter& filter, bool in, glm::vec3 offset) {
  auto& views = _world->GetPool<OrvaneView>();
  for (const Engine::Ecs::Entity entity : filter) {
    const OrvaneView& view = views.Get(entity);
    if (!view.EngineObject) continue;
    Engine::Transform& transform = *view.Transform;
    // Going in is absolute and can be repeated; going out adds to the current position, and
    // `offset` is not used. With the shown place at (10, 0, 5), a preview comes in at (10, 0.6, 5)
    // and goes out to (310, 0.6, 5).
    transform.SetPosition(in ? _zeroPosition + offset : transform.GetPosition() + OutOffset);
    ScheduleLoadingViewHide();
  }
}

void WorldTransitionProcessing::ScheduleLoadingViewHide() {
  // The call captures the world pointer and a reference to the view by value, not `this`, so it
  // does not need the system to be there when it fires.
  Engine::Ecs::World* world = _world;
  const Engine::Ref<LevelSpawner::LevelLoadingView> viewRef = _loadingView;
  Engine::Tween::Default().DelayedCall(
      HideLoadingViewDelay,
      [world, viewRef] {
        if (LevelSpawner::LevelLoadingView* loading = viewRef.Get()) loading->Hide();
        // Exists must come first: IsAlive may be called only on a world that has not been
        // destroyed.
        if (!Engine::Ecs::World::Exists(world) || !world->IsAlive()) return;
        world->GetPool<LoadingViewHiddenSignal>().Add(world->NewEntity());
        if (world->Filter<NewWorldOpenTag>().End().GetEntitiesCount() > 0) {
          world->GetPool<WorldTransitionFinishedTag>().Add(world->NewEntity());
        }
      },
      /*ignoreTimeScale=*/true);
}

void WorldTransitionProcessing::PlaceHeroes() {
  if (_config == nullptr) return;
  auto& views = _world->GetPool<OrvaneView>();
  auto& agents = _world->GetPool<Physics::NavMeshAgentRef>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    const OrvaneView& view = views.Get(hero);
    if (!view.EngineObject) continue;
    view.Transform->SetPosition(_config->PlayerStartPosition);
    view.Transform->SetEulerAngles(_config->PlayerStartRotation);
    // Enabled after the pose is set, so the agent starts from the start position and not from
    // where the hero stood before.
    if (Engine::Nav::NavMeshAgent* agent = agents.Get(hero).Ref.Get()) agent->SetEnabled(true);
  }
}

}  // namespace Modules::QX::Flow
