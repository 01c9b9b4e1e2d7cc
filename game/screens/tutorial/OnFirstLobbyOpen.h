// The lobby's pointer to the talents (position 155): once, at a lobby opening while the Player
// wallet holds the configured coins, the lobby hint fades in. Each lobby opening leaves a
// marker that waits here until the coins suffice, so the hint may come on a later visit; only
// a showing takes the markers away. Stored once run, so that it never runs again.
#pragma once

#include <string_view>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class TutorialConfig;
}

namespace Modules::QX::Tutorial {

class OnFirstLobbyOpen final : public Engine::Ecs::ISystem {
 public:
  static constexpr std::string_view SAVE_KEY = "qx_tutorial_first_lobby_open";

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  const Data::TutorialConfig* _config = nullptr;
  Currency::WalletsFacade* _wallets = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _lobbyOpened = nullptr;  // ShownTTSTag
  Engine::Ecs::Filter* _views = nullptr;        // OnFirstLobbyOpenUIView
};

}  // namespace Modules::QX::Tutorial
