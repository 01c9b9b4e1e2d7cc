// Decides the lobby talent button's badge. Opening the talents screen hides it (the player has
// seen what is on offer). Otherwise it is decided when the button is set up, at every round end
// and at every entry into the next level: shown when the next main talent is reached by the rank
// and affordable, or when the next rank talent is, and sits at a lower rank than the next main
// talent, or every main talent is owned already; else hidden.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class PlayerHeroesConfig;
}

namespace Modules::QX::PlayerTalents {

class TalentUpdatesCheckProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  bool SomethingToBuy();
  void SetBadges(bool shown);

  const Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _talentsShown = nullptr;   // TalentsShownTag
  Engine::Ecs::Filter* _buttonShown = nullptr;    // TalentLobbyButtonShownTag
  Engine::Ecs::Filter* _buttons = nullptr;        // TalentLobbyButtonView
  Engine::Ecs::Filter* _wonEntered = nullptr;     // RoundCompletedState, StateEnter
  Engine::Ecs::Filter* _lostEntered = nullptr;    // RoundFailedState, StateEnter
  Engine::Ecs::Filter* _nextEntered = nullptr;    // NextLevelState, StateEnter
};

}  // namespace Modules::QX::PlayerTalents
