// The testers' screen {DebugLayer, 0}: jumps to a level or a world, sets the coins, the hero,
// the rank and the bought talents, and resets every saved value. Its buttons are bound in the
// content to the actions below; numbers come from the text fields as whole numbers, and a text
// that is no such number (or one that overflows) does nothing.
//
// The rank and talent writes go straight to the store; the rank and talents screens show them
// when they next update.
#pragma once

#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::Currency {
class WalletsFacade;
}
namespace Modules::QX::Data {
class GameConfig;
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Debug {

// Made by the rank and talent actions; nothing in the game reads it.
struct CheatUIRankUpdateTag {};

class DebugScreen final : public Engine::CloneComponent<DebugScreen, UICore::AUIEntity> {
 public:
  // Added to the rank experience that an unlocked rank starts at, so it lies inside the rank.
  static constexpr int RankExpMargin = 50;
  static constexpr int AllRanks = 50;

  // The screen asked for, or hidden, by its identifiers: the screen is made on its first request,
  // so its opener cannot hold it.
  static void OpenScreen(Engine::Ecs::World& world);
  static void CloseScreen(Engine::Ecs::World& world);
  // A whole number, or nothing for any other text.
  static std::optional<int> ReadNumber(const Engine::UI::InputField* field);

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void CloseScreen();

  void ChangeLevel();
  void ChangeWorld();
  void GiveMoney();
  void ChangeSkin(int skinId);
  void ChangeRank();
  void UnlockRank(int rank);
  void UnlockTalents();
  void UnlockRankTalents();
  void UnlockAllTalents();
  void UnlockTalentsToRank();
  void ResetAll();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ecs::World* LiveWorld() const;
  void RestartRound() const;
  void MarkRankUpdate() const;
  void ReloadEverythingStored();

  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Engine::UI::InputField> _level;
  Engine::Ref<Engine::UI::InputField> _worldNumber;
  Engine::Ref<Engine::UI::InputField> _money;
  Engine::Ref<Engine::UI::InputField> _rank;
  Engine::Ref<Engine::UI::InputField> _unlockTalentsRank;
  Engine::Ref<Data::PlayerHeroesConfig> _playerHeroesConfig;
  Engine::Ecs::World* _world = nullptr;
  Currency::WalletsFacade* _walletsFacade = nullptr;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
};

}  // namespace Modules::QX::Debug

LF_TYPE_NAME(Modules::QX::Debug::CheatUIRankUpdateTag, "Modules.QX.Debug.CheatUIRankUpdateTag");
LF_TYPE_NAME(Modules::QX::Debug::DebugScreen, "Modules.QX.Debug.DebugScreen");
