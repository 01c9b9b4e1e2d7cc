// The follow object and the camera requests.
#include "game/flow/CameraInit.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/camera/Components.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"

namespace Modules::QX::Flow {

using ViewHub::OrvaneView;

// Posts camera requests, each a SwitchCameraSignal on a new entity that names a camera id and a
// transform to follow; no camera is moved here. The level-spawn work comes before the
// entered-state step because that step walks the follow objects the former may have to create.
// Either configuration may be null: without the game configuration the lobby never counts as
// skipped, and without the bonuses configuration no camera is marked.
void CameraInit::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bonusesConfig);
}

void CameraInit::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _levelSpawned = &_world->Filter<LevelSpawner::LevelSpawnedSignal>().End();
  _followObjects = &_world->Filter<CameraFollowTag, OrvaneView>().End();
  _skipTTS = &_world->Filter<SkipTTSTag>().End();
  _heroes = &_world->Filter<Hero::Player, OrvaneView>().End();
  _cameras = &_world->Filter<CameraUtils::VirtualCamera>().End();
  _showingCameras = &_world->Filter<CameraUtils::VirtualCamera, ShowingCameraTag>().End();
  _enteredStates = &_world->Filter<States::GameState, States::StateEnter>().End();
}

void CameraInit::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_levelSpawned->GetEntitiesCount() > 0) OnLevelSpawned();
  if (_showingCameras->GetEntitiesCount() == 0) MarkShowingCameras();
  if (_enteredStates->GetEntitiesCount() > 0) {
    for (const Engine::Ecs::Entity follow : *_followObjects) RequestCamera(follow, PlayCameraId);
  }
}

void CameraInit::OnLevelSpawned() {
  if (_followObjects->GetEntitiesCount() == 0) MakeFollowObject();
  // Without the lobby, past a world's first level, play goes on under the play camera.
  const bool lobbySkipped = _skipTTS->GetEntitiesCount() > 0 && _config != nullptr && _config->GetWorldWaveNumber() != 1;
  // The follow object is ensured before this return, as play needs it with or without the lobby.
  // With a SkipTTSTag present, wave number 3 returns here, while wave number 1 goes on to the
  // lobby camera.
  if (lobbySkipped) return;
  for (const Engine::Ecs::Entity hero : *_heroes) RequestCamera(hero, LobbyCameraId);
}

void CameraInit::MakeFollowObject() {
  Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateRoot(std::string(FollowObjectName));
  const Engine::Ecs::Entity entity = _world->NewEntity();
  // The follow filter needs both this tag and the OrvaneView. With either one left out, the object
  // would not be found for the play camera, and the next level spawn would make another.
  _world->GetPool<CameraFollowTag>().Add(entity);
  OrvaneView& view = _world->GetPool<OrvaneView>().Add(entity);
  view.EngineObject = &object;
  view.Transform = &object.GetTransform();
}

// When no camera's id is in the list, the marked filter stays empty and Run calls this again next
// frame, so cameras that appear later still get their tag.
void CameraInit::MarkShowingCameras() {
  if (_bonusesConfig == nullptr) return;
  const auto& ids = _bonusesConfig->ShowingCameraIds;
  auto& cameras = _world->GetPool<CameraUtils::VirtualCamera>();
  auto& tags = _world->GetPool<ShowingCameraTag>();
  for (const Engine::Ecs::Entity camera : *_cameras) {
    if (std::ranges::find(ids, cameras.Get(camera).id) != ids.end()) tags.GetOrAdd(camera);
  }
}

void CameraInit::RequestCamera(Engine::Ecs::Entity viewEntity, int cameraId) {
  const OrvaneView& view = _world->GetPool<OrvaneView>().Get(viewEntity);
  // A view whose engine object is gone still leads to a request, but with a null Follow, so the
  // transform pointer stored in the view is not passed on.
  Engine::Transform* follow = view.EngineObject ? view.Transform : nullptr;
  CameraUtils::SwitchCameraSignal& request = _world->GetPool<CameraUtils::SwitchCameraSignal>().Add(_world->NewEntity());
  request.Follow = follow;
  request.CameraId = cameraId;
}

}  // namespace Modules::QX::Flow
