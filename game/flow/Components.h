// The game's flow components shared across features: destruction and pause requests, the upgrade
// signal every upgrade level travels as and the markers of a round's end (one-frame components
// that the root provider removes at the end of each frame), and the round loop's markers and
// requests, which live until a system consumes them.
#pragma once

#include "engine/core/TypeName.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Flow {

// Request to destroy the entity that carries it; the destroyers of each kind handle it.
struct DestroySignal {};

// Request to pause (true) or resume (false) play, each on an entity of its own.
struct SetPauseSignal {
  bool SetPause = false;
};

// One more level of an upgrade, or (IsLoadBonus) the stored level re-applied after a load.
struct NewUpgradeSignal {
  Data::PlayerUpgradeType Upgrade = Data::PlayerUpgradeType::TripleShoot;
  bool IsLoadBonus = false;
};

// Made on a fresh entity when a round is won; nothing reads it.
struct LastEnemyKilled {};

// Registered for removal, though nothing in the game makes it.
struct ExitGameSignal {};

// --- The round loop: pause markers, the lobby and play-start requests, the level restart ---

// While any entity carries it, the hero and the player-side systems hold still.
struct PlayerPausedTag {};
// While any entity carries it, the enemy systems hold still.
struct EnemiesPausedTag {};

// Seconds left before the entity gets DestroySignal.
struct DestroyAfterTime {
  float RemainingTime = 0.0f;
};

// On a fresh entity: start the next level without the tap-to-start lobby (not honoured at a
// world's first level).
struct SkipTTSTag {};
// On a fresh entity: start play at once, without the lobby.
struct ShowBarrelShopTag {};
// Marker entity made each time the lobby opens.
struct ShownTTSTag {};

// On a fresh entity: restart the loaded level in place.
struct NextLevelStartTag {};
// On every entity that must not outlive the round; the in-place restart destroys them.
struct RemoveOnNextLevelTag {};

// On a fresh entity: a world's last level was won and the next world opens.
struct NewWorldOpenTag {};

// On a fresh entity: abandon the running round and go back to the lobby.
struct ExitGameTag {};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::DestroySignal, "Modules.QX.Flow.DestroySignal");
LF_TYPE_NAME(Modules::QX::Flow::SetPauseSignal, "Modules.QX.Flow.SetPauseSignal");
LF_TYPE_NAME(Modules::QX::Flow::NewUpgradeSignal, "Modules.QX.Flow.NewUpgradeSignal");
LF_TYPE_NAME(Modules::QX::Flow::LastEnemyKilled, "Modules.QX.Flow.LastEnemyKilled");
LF_TYPE_NAME(Modules::QX::Flow::ExitGameSignal, "Modules.QX.Flow.ExitGameSignal");
LF_TYPE_NAME(Modules::QX::Flow::PlayerPausedTag, "Modules.QX.Flow.PlayerPausedTag");
LF_TYPE_NAME(Modules::QX::Flow::EnemiesPausedTag, "Modules.QX.Flow.EnemiesPausedTag");
LF_TYPE_NAME(Modules::QX::Flow::DestroyAfterTime, "Modules.QX.Flow.DestroyAfterTime");
LF_TYPE_NAME(Modules::QX::Flow::SkipTTSTag, "Modules.QX.Flow.SkipTTSTag");
LF_TYPE_NAME(Modules::QX::Flow::ShowBarrelShopTag, "Modules.QX.Flow.ShowBarrelShopTag");
LF_TYPE_NAME(Modules::QX::Flow::ShownTTSTag, "Modules.QX.Flow.ShownTTSTag");
LF_TYPE_NAME(Modules::QX::Flow::NextLevelStartTag, "Modules.QX.Flow.NextLevelStartTag");
LF_TYPE_NAME(Modules::QX::Flow::RemoveOnNextLevelTag, "Modules.QX.Flow.RemoveOnNextLevelTag");
LF_TYPE_NAME(Modules::QX::Flow::NewWorldOpenTag, "Modules.QX.Flow.NewWorldOpenTag");
LF_TYPE_NAME(Modules::QX::Flow::ExitGameTag, "Modules.QX.Flow.ExitGameTag");
