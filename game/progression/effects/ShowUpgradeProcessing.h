// The new-upgrade showcase: during play, a request to show a newly built object (ShowUpgrade)
// takes a free showcase camera, looks at the object and pauses play; after ShowingTime seconds
// of real time the gameplay camera comes back on the follow target and play resumes. One
// showcase at a time, none while play is paused (the choice screen), and a request without a
// free camera waits.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::CameraUtils {
struct SwitchCameraSignal;
}
namespace Modules::QX::Data {
class PlayerBonusesConfig;
}

namespace Modules::QX::PlayerUpgrade {

class ShowUpgradeProcessing final : public Engine::Ecs::ISystem {
 public:
  // The gameplay camera the showcase returns to.
  static constexpr int GameplayCameraId = 0;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  void StartShowing(const CameraUtils::SwitchCameraSignal& request);

 private:
  void EndShowings();
  void StartNext();

  const Data::PlayerBonusesConfig* _bonuses = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _gamePlay = nullptr;  // GamePlayState
  Engine::Ecs::Filter* _paused = nullptr;    // PlayerPausedTag
  Engine::Ecs::Filter* _requests = nullptr;  // ShowUpgrade
  Engine::Ecs::Filter* _showings = nullptr;  // InProgressShowing
  Engine::Ecs::Filter* _follow = nullptr;    // CameraFollowTag, OrvaneView
  Engine::Ecs::Filter* _cameras = nullptr;   // VirtualCamera
  Engine::Ecs::Filter* _free = nullptr;      // VirtualCamera, ShowingCameraTag; not UsedCameraTag
};

}  // namespace Modules::QX::PlayerUpgrade
