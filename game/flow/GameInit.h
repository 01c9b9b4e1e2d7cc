// The game's start, run once when the game group initialises, before the first frame: loads the
// progress and the run cache, falls back to the last checkpoint of the current world, saves the
// progress and enters the first NextLevelState, so that the whole first frame sees its entry.
// It has no per-frame step. A stored world never reached (one merely looked at in the lobby before
// the game was left) is not where play resumes: that would open it without its being won.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Flow {

class GameInit final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;

 private:
  // When the stored world was never reached, makes the last reached world of the world order
  // current and saves it, so that the run cache and the checkpoint fall-back read that world.
  void ResumeInAReachedWorld() const;

  Data::GameConfig* _config = nullptr;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
};

}  // namespace Modules::QX::Flow
