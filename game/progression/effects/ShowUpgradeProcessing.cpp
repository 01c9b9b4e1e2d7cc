// The showcase of a newly built upgrade object.
#include "game/progression/effects/ShowUpgradeProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/camera/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/flow/Components.h"
#include "game/flow/WorldComponents.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Presents new upgrade objects one after another, each with a camera of its own while play is
// paused. Run first closes a showing whose time is up and then, if none is open and play is not
// paused, starts the next request. A ShowUpgrade request becomes an entity with InProgressShowing,
// which lives until EndShowings deletes it. Pausing and camera changes are only asked for, through
// signal components, and UsedCameraTag keeps a camera taken in the meantime.
void ShowUpgradeProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_bonuses); }

void ShowUpgradeProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _paused = &_world->Filter<Flow::PlayerPausedTag>().End();
  _requests = &_world->Filter<ShowUpgrade>().End();
  _showings = &_world->Filter<InProgressShowing>().End();
  _follow = &_world->Filter<Flow::CameraFollowTag, ViewHub::OrvaneView>().End();
  _cameras = &_world->Filter<CameraUtils::VirtualCamera>().End();
  _free = &_world->Filter<CameraUtils::VirtualCamera, Flow::ShowingCameraTag>().Exc<UsedCameraTag>().End();
}

void ShowUpgradeProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0 || _bonuses == nullptr) return;
  EndShowings();
  if (_requests->GetEntitiesCount() > 0 && _showings->GetEntitiesCount() == 0 && _paused->GetEntitiesCount() == 0)
    StartNext();
}

void ShowUpgradeProcessing::EndShowings() {
  auto& showings = _world->GetPool<InProgressShowing>();
  for (const Engine::Ecs::Entity showing : *_showings) {
    // Unscaled time is needed because the showing itself pauses play. Started at 10 with a showing
    // time of 2, it ends in the first frame at 12 or later.
    if (Engine::Time::UnscaledTime() - showings.Get(showing).StartTime < _bonuses->ShowingTime) continue;
    // The tag is cleared from every camera, not just the one in use, which is enough because Run
    // allows one showing at a time.
    auto& used = _world->GetPool<UsedCameraTag>();
    for (const Engine::Ecs::Entity camera : *_cameras)
      if (used.Has(camera)) used.Del(camera);
    // With nothing to follow no switch back is asked for, but the pause is still lifted below.
    for (const Engine::Ecs::Entity follow : *_follow) {
      CameraUtils::SwitchCameraSignal& back = _world->GetPool<CameraUtils::SwitchCameraSignal>().Add(_world->NewEntity());
      back.Follow = _world->GetPool<ViewHub::OrvaneView>().Get(follow).Transform;
      back.CameraId = GameplayCameraId;
    }
    _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = false;
    _world->DelEntity(showing);
  }
}

void ShowUpgradeProcessing::StartNext() {
  if (_free->GetEntitiesCount() == 0) return;  // the request waits for a camera
  Engine::Ecs::Entity request = Engine::Ecs::NullEntity;
  // Only the first entry is wanted; which request that is depends on the filter's order.
  for (const Engine::Ecs::Entity first : *_requests) {
    request = first;
    break;
  }
  Engine::Ecs::Entity camera = Engine::Ecs::NullEntity;
  for (const Engine::Ecs::Entity first : *_free) {
    camera = first;
    break;
  }
  // The camera comes from a filter that excludes this tag, so it cannot have it yet.
  _world->GetPool<UsedCameraTag>().Add(camera);
  CameraUtils::SwitchCameraSignal signal;
  // If the object is gone the signal goes out without targets, and the showing still runs its full
  // time.
  if (Engine::GameObject* object = _world->GetPool<ShowUpgrade>().Get(request).View.Get()) {
    signal.LookAt = &object->GetTransform();
    signal.Follow = &object->GetTransform();
  }
  signal.CameraId = _world->GetPool<CameraUtils::VirtualCamera>().Get(camera).id;
  StartShowing(signal);
  // Removed only now that the showing has begun; a request that found no camera free stays for a
  // later frame. Only this component goes, not the entity by an explicit delete.
  _world->GetPool<ShowUpgrade>().Del(request);
}

void ShowUpgradeProcessing::StartShowing(const CameraUtils::SwitchCameraSignal& request) {
  const Engine::Ecs::Entity showing = _world->NewEntity();
  // The switch signal sits on the showing's own entity, so deleting that entity takes away both.
  _world->GetPool<CameraUtils::SwitchCameraSignal>().Add(showing) = request;
  _world->GetPool<InProgressShowing>().Add(showing).StartTime = Engine::Time::UnscaledTime();
  // Put on a separate entity, so it is not bound to how long the showing lasts.
  _world->GetPool<Flow::SetPauseSignal>().Add(_world->NewEntity()).SetPause = true;
}

}  // namespace Modules::QX::PlayerUpgrade
