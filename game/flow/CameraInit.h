// The cameras' set-up (position 9). When a level has just spawned it makes the play camera's
// follow object once per scene (a "Camera Follow" object at the origin, unless level content
// brought its own) and points the lobby camera (1) at each hero, except when the level starts
// without the lobby past a world's first level. Until some camera is marked, it marks the
// cameras the upgrade showcase may borrow. In a frame in which a game state is entered it points
// the play camera (0) at the follow object; only states made before this position in the frame,
// or between runs (buttons), reach that step.
#pragma once

#include <string_view>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Flow {

class CameraInit final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::string_view FollowObjectName = "Camera Follow";
  static constexpr int PlayCameraId = 0;
  static constexpr int LobbyCameraId = 1;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void OnLevelSpawned();
  void MakeFollowObject();
  void MarkShowingCameras();
  void RequestCamera(Engine::Ecs::Entity viewEntity, int cameraId);

  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonusesConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _levelSpawned = nullptr;    // LevelSpawnedSignal
  Engine::Ecs::Filter* _followObjects = nullptr;   // CameraFollowTag, OrvaneView
  Engine::Ecs::Filter* _skipTTS = nullptr;         // SkipTTSTag
  Engine::Ecs::Filter* _heroes = nullptr;          // Player, OrvaneView
  Engine::Ecs::Filter* _cameras = nullptr;         // VirtualCamera
  Engine::Ecs::Filter* _showingCameras = nullptr;  // VirtualCamera, ShowingCameraTag
  Engine::Ecs::Filter* _enteredStates = nullptr;   // GameState, StateEnter
};

}  // namespace Modules::QX::Flow
