// The between-rounds progression's components: the purchase requests of a hero level and of a
// talent, the write-through of the hero levels, and the markers and view of the lobby's talent
// button whose badge tells that something can be bought.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "game/data/LevelUpgrade.h"

namespace Modules::QX::PlayerHeroes {

// One-frame: buy the current hero's next level. OnSuccessBuy (may be empty) runs after a paid
// step.
struct BuyLevelSignal {
  std::function<void()> OnSuccessBuy;
};

// One-frame, on its own entity: the hero levels changed and go to the store.
struct SaveHeroesLevelSignal {};

}  // namespace Modules::QX::PlayerHeroes

namespace Modules::QX::PlayerTalents {

namespace UI {
class TalentLobbyButtonUI;
}

namespace Components {

// One-frame: buy the next talent of the rank list (Type RankUpgrade) or of the main list (any
// other Type). OnSuccessBuy (may be empty) receives the Type after a paid purchase.
struct BuyTalentSignal {
  std::function<void(PlayerHeroes::LevelUpgradeType)> OnSuccessBuy;
  PlayerHeroes::LevelUpgradeType Type = PlayerHeroes::LevelUpgradeType::StatsChange;
};

// On a fresh entity: the talents screen was opened (its badge has been seen).
struct TalentsShownTag {};

// On a fresh entity: the lobby's talent button was set up and waits for its badge.
struct TalentLobbyButtonShownTag {};

// The lobby's talent button, whose badge the update check shows or hides.
struct TalentLobbyButtonView {
  Engine::Ref<UI::TalentLobbyButtonUI> View;
};

}  // namespace Components

}  // namespace Modules::QX::PlayerTalents

LF_TYPE_NAME(Modules::QX::PlayerHeroes::BuyLevelSignal, "Modules.QX.PlayerHeroes.BuyLevelSignal");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::SaveHeroesLevelSignal, "Modules.QX.PlayerHeroes.SaveHeroesLevelSignal");
LF_TYPE_NAME(Modules::QX::PlayerTalents::Components::BuyTalentSignal,
             "Modules.QX.PlayerTalents.Components.BuyTalentSignal");
LF_TYPE_NAME(Modules::QX::PlayerTalents::Components::TalentsShownTag,
             "Modules.QX.PlayerTalents.Components.TalentsShownTag");
LF_TYPE_NAME(Modules::QX::PlayerTalents::Components::TalentLobbyButtonShownTag,
             "Modules.QX.PlayerTalents.Components.TalentLobbyButtonShownTag");
LF_TYPE_NAME(Modules::QX::PlayerTalents::Components::TalentLobbyButtonView,
             "Modules.QX.PlayerTalents.Components.TalentLobbyButtonView");
