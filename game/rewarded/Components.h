// The rewarded offers' components: the requests and answers that carry a round's end from the
// money roulette through the coin flight to the next level or the results screen, the views
// that the offers' screens register on their entities, and what the round loop reads or ends.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Rewarded {

// The money roulette is over and the results screen of the ended round may open.
struct ShowResultsScreenTag {};

// One-frame: the money roulette is over and the next level follows.
struct LoadNextLevelSignal {};

// A running frost offer: its entity keeps the enemies frozen until it is destroyed.
struct EnemiesFrozenTag {};

class PlayerReviveUI;

// On the revive screen's entity: the way to its screen part, which reads as gone once the screen
// is destroyed.
struct PlayerReviveView {
  Engine::Ref<PlayerReviveUI> View;
};

class MoneyMultiplierUI;

// On the roulette screen's entity: the way to its screen part (gone with the screen).
struct MoneyMultiplierUIView {
  Engine::Ref<MoneyMultiplierUI> View;
};

// On the roulette screen's entity each time the screen shows, until it has its round's money.
struct MoneyMultiplierUIShowedTag {};

// Request for the coin flight from a paying button to the wallet, counting `Value` up into the
// round-reward wallet shown by `Text`. The coins live under `ParentUI`.
struct ShowCoinAnimation {
  Engine::Ref<Engine::UI::RectTransform> ParentUI;
  Engine::Ref<Engine::UI::RectTransform> From;
  Engine::Ref<Engine::UI::RectTransform> To;
  Engine::Ref<Engine::UI::Label> Text;
  float Value = 0.0f;
};

// One-frame record of the money a roulette payout granted; kept for the analytics to come.
struct GiveMoneySignal {
  int Value = 0;
};

// The coin flight's first coin has landed.
struct AnimationFinishedTag {};

// A flying coin (pooled: idle ones also carry the shared InPoolTag).
struct CoinParticleTag {};

class FreeLevelUpUI;

// On the free level-up screen's entity: the way to its screen part (gone with the screen).
struct FreeLevelUpUIView {
  Engine::Ref<FreeLevelUpUI> View;
};

// On the free level-up screen's entity each time the screen shows, until it is filled.
struct FreeLevelUpShownTag {};

// One-frame: a boost was bought (the effect object plays), and its animation reached the moment
// the effect lands.
struct FrostSignal {};
struct AirStrikeSignal {};
struct DoEnemyFrostSignal {};
struct AirStrikeDamageSignal {};

class FrostVisualComponent;
class AirStrikeVisualComponent;

// On the entity of a boost's effect object: the way to its animation.
struct FrostVisual {
  Engine::Ref<FrostVisualComponent> View;
};
struct AirStrikeVisual {
  Engine::Ref<AirStrikeVisualComponent> View;
};

class InLevelBoostUI;

// On the boost panel's screen entity.
struct InLevelBoostUIView {
  Engine::Ref<InLevelBoostUI> View;
};

class GetSkinUI;

// On the get-skin screen's entity: the way to its screen part; the tag each time it shows.
struct GetSkinUIView {
  Engine::Ref<GetSkinUI> View;
};
struct GetSkinUIShownTag {};

class ChestMiniGameUI;
class ChestButton;
class KeyWalletUI;

// On the chest game's and a key wallet's screen entities: the way to their screen parts.
struct ChestMiniGameUIView {
  Engine::Ref<ChestMiniGameUI> View;
};
struct KeyWalletUIView {
  Engine::Ref<KeyWalletUI> View;
};
// One-frame: a chest was opened with a key and waits for its money.
struct ChestButtonPressedSignal {
  Engine::Ref<ChestButton> Chest;
};
// On a key wallet's screen entity when its showing may take a new key.
struct KeyWalletUIShownTag {};
// On a level entity: a key was earned.
struct NewKeyTag {};
// On an enemy whose death would earn a key (nothing gives it yet).
struct WithKeyTag {};

// A request for the get-skin offer in place of the next level, with the skin it offers.
struct UnlockSkinTag {};
struct SkinToUnlock {
  Data::PlayerSkinType SkinType = Data::PlayerSkinType::Archer;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::ShowResultsScreenTag, "Modules.QX.Rewarded.ShowResultsScreenTag");
LF_TYPE_NAME(Modules::QX::Rewarded::LoadNextLevelSignal, "Modules.QX.Rewarded.LoadNextLevelSignal");
LF_TYPE_NAME(Modules::QX::Rewarded::EnemiesFrozenTag, "Modules.QX.Rewarded.EnemiesFrozenTag");
LF_TYPE_NAME(Modules::QX::Rewarded::PlayerReviveView, "Modules.QX.Rewarded.PlayerReviveView");
LF_TYPE_NAME(Modules::QX::Rewarded::MoneyMultiplierUIView, "Modules.QX.Rewarded.MoneyMultiplierUIView");
LF_TYPE_NAME(Modules::QX::Rewarded::MoneyMultiplierUIShowedTag, "Modules.QX.Rewarded.MoneyMultiplierUIShowedTag");
LF_TYPE_NAME(Modules::QX::Rewarded::ShowCoinAnimation, "Modules.QX.Rewarded.ShowCoinAnimation");
LF_TYPE_NAME(Modules::QX::Rewarded::GiveMoneySignal, "Modules.QX.Rewarded.GiveMoneySignal");
LF_TYPE_NAME(Modules::QX::Rewarded::AnimationFinishedTag, "Modules.QX.Rewarded.AnimationFinishedTag");
LF_TYPE_NAME(Modules::QX::Rewarded::CoinParticleTag, "Modules.QX.Rewarded.CoinParticleTag");
LF_TYPE_NAME(Modules::QX::Rewarded::FreeLevelUpUIView, "Modules.QX.Rewarded.FreeLevelUpUIView");
LF_TYPE_NAME(Modules::QX::Rewarded::FreeLevelUpShownTag, "Modules.QX.Rewarded.FreeLevelUpShownTag");
LF_TYPE_NAME(Modules::QX::Rewarded::FrostSignal, "Modules.QX.Rewarded.FrostSignal");
LF_TYPE_NAME(Modules::QX::Rewarded::AirStrikeSignal, "Modules.QX.Rewarded.AirStrikeSignal");
LF_TYPE_NAME(Modules::QX::Rewarded::DoEnemyFrostSignal, "Modules.QX.Rewarded.DoEnemyFrostSignal");
LF_TYPE_NAME(Modules::QX::Rewarded::AirStrikeDamageSignal, "Modules.QX.Rewarded.AirStrikeDamageSignal");
LF_TYPE_NAME(Modules::QX::Rewarded::FrostVisual, "Modules.QX.Rewarded.FrostVisual");
LF_TYPE_NAME(Modules::QX::Rewarded::AirStrikeVisual, "Modules.QX.Rewarded.AirStrikeVisual");
LF_TYPE_NAME(Modules::QX::Rewarded::InLevelBoostUIView, "Modules.QX.Rewarded.InLevelBoostUIView");
LF_TYPE_NAME(Modules::QX::Rewarded::GetSkinUIView, "Modules.QX.Rewarded.GetSkinUIView");
LF_TYPE_NAME(Modules::QX::Rewarded::GetSkinUIShownTag, "Modules.QX.Rewarded.GetSkinUIShownTag");
LF_TYPE_NAME(Modules::QX::Rewarded::ChestMiniGameUIView, "Modules.QX.Rewarded.ChestMiniGameUIView");
LF_TYPE_NAME(Modules::QX::Rewarded::KeyWalletUIView, "Modules.QX.Rewarded.KeyWalletUIView");
LF_TYPE_NAME(Modules::QX::Rewarded::ChestButtonPressedSignal, "Modules.QX.Rewarded.ChestButtonPressedSignal");
LF_TYPE_NAME(Modules::QX::Rewarded::KeyWalletUIShownTag, "Modules.QX.Rewarded.KeyWalletUIShownTag");
LF_TYPE_NAME(Modules::QX::Rewarded::NewKeyTag, "Modules.QX.Rewarded.NewKeyTag");
LF_TYPE_NAME(Modules::QX::Rewarded::WithKeyTag, "Modules.QX.Rewarded.WithKeyTag");
LF_TYPE_NAME(Modules::QX::Rewarded::UnlockSkinTag, "Modules.QX.Rewarded.UnlockSkinTag");
LF_TYPE_NAME(Modules::QX::Rewarded::SkinToUnlock, "Modules.QX.Rewarded.SkinToUnlock");
