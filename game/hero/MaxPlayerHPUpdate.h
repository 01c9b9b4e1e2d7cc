// Works the hero's maximum health out anew whenever the hero, its talents or the MoreHP upgrade
// change: the base health of the hero in use plus the talents' bonus, times the MoreHP factor.
// The cached health is then applied again under the new maximum; a real MoreHP pick, a talent
// purchase and a return to the start heal to full, while a replayed MoreHP level and a change of
// hero keep the health that was carried.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class MaxPlayerHPUpdate final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // The hero's maximum health with the current hero, talents and MoreHP level.
  static float MaxHP(const Data::GameConfig& config, const Data::PlayerBonusesConfig* bonuses,
                     Data::PlayerUpgrades& upgrades);

 private:
  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _skinSignals = nullptr;  // UpdatePlayerSkinSignal
  Engine::Ecs::Filter* _moreHP = nullptr;       // AddMoreHPSignal
  Engine::Ecs::Filter* _heroes = nullptr;       // Player
};

}  // namespace Modules::QX::Hero
