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
LF_TYPE_NAME(Modules::QX::Rewarded::UnlockSkinTag, "Modules.QX.Rewarded.UnlockSkinTag");
LF_TYPE_NAME(Modules::QX::Rewarded::SkinToUnlock, "Modules.QX.Rewarded.SkinToUnlock");
