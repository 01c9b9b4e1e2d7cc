// Decides, once per showing of its screen, whether the ultimate's button is offered: only with
// the SuperAttack rank talent bought, and then with the current hero's icon. The request is
// taken off either way, so a press hides the button until its screen is shown again (a revive
// shows the play screen again, and the button with it).
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerHeroes {

class UltimateUIShowDecider final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _shown = nullptr;  // UltimateButtonUIView, UltimateUIShownTag
};

}  // namespace Modules::QX::PlayerHeroes
