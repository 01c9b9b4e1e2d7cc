// The components of the upgrades that act on the field: the wall's barricades and spike traps,
// the hero's shield and blade ring, the damage zones (spikes, saws, burning rings) and their
// victims, the corpse upgrades and the heal marker.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/TransformRef.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Enemies {
class EnemyAnimations;
}

namespace Modules::QX::PlayerUpgrade {

using ObjectRef = Engine::Ref<Engine::GameObject>;

// --- Wall, barricades, shield, blade ring, spikes ---

// The level's barricades in order; the Barricade level shows that many of them.
struct Barricade {
  std::vector<ObjectRef> Barricades;
};

// The level's spike traps in order; the Spikes level switches that many on.
struct Spike {
  std::vector<Engine::Render::TransformRef> SpikeTransforms;
};

// The shield's look on the hero.
struct ShieldVisual {
  ObjectRef Shield;
};

// On the hero while the shield is owned. AdditionalHP is what it still absorbs; ShieldBreakTime
// the scaled game time at which it broke.
struct Shield {
  float AdditionalHP = 0.0f;
  float ShieldBreakTime = 0.0f;
  Data::ShieldConfig Config;
};

// The blade ring around the hero and its blades; level L shows L + 1 blades.
struct BladeCircle {
  ObjectRef Visual;
  std::vector<ObjectRef> Blades;
};

// --- Damage zones ---

// The entity of a trigger that hurts enemies standing in it (the spike group, a saw, a ring).
struct DamageZoneTag {};

// On an enemy standing in a damage zone: Damage every ReloadTime seconds.
struct InZoneDamaging {
  float ReloadTime = 0.0f;
  float RemainingReloadTime = 0.0f;
  float Damage = 0.0f;
};

// Every entity that came into or left a zone since the zone processing last ran, in the order of
// the contacts. A frame's Triggered and ExitTriggered keep only the last contact, and a ring
// going out over a crowd ends many at once: each of them must stop burning. Kept on the zone and
// emptied by the zone processing, so the lists keep their room.
struct ZoneContacts {
  std::vector<Engine::Ecs::PackedEntity> Entered;
  std::vector<Engine::Ecs::PackedEntity> Exited;
};

// One-frame, on the enemy: take the zone damage of that upgrade's zone.
struct UpdateInZoneDamageDataSignal {
  Data::PlayerUpgradeType UpgradeType = Data::PlayerUpgradeType::Spikes;
};

// One saw and the end of the track it runs to.
struct SawView {
  Engine::Render::TransformRef Transform;
  Engine::Render::TransformRef NextPoint;
};

// A saw track: its two ends and its look.
struct BaseSaw {
  Engine::Render::TransformRef LeftPoint;
  Engine::Render::TransformRef RightPoint;
  ObjectRef Visual;
};

struct ActiveSawTag {};

// The saw rests at a track end for RemainingTime more seconds.
struct StoppedSaw {
  float RemainingTime = 0.0f;
};

// A burning ring on the ground, made by a fire hit of CreatorType (FireShot or FireArcher).
struct FireRing {
  Data::PlayerUpgradeType CreatorType = Data::PlayerUpgradeType::FireShot;
  float RemainingLiveTime = 0.0f;
  // The shrink at the end of its life has started; it starts once.
  bool Shrinking = false;
};

// One-frame, on its own entity: lay a burning ring.
struct SpawnFireRingSignal {
  glm::vec3 Position{0.0f};
  float FireRadiusMultiplier = 0.0f;
  int Level = 0;
  float FireLiveTime = 0.0f;
  Data::PlayerUpgradeType CreatorType = Data::PlayerUpgradeType::FireShot;
};

// --- The new-upgrade showcase ---

// On its own entity: fly a level camera to this newly built object and hold play a moment.
struct ShowUpgrade {
  ObjectRef View;
};
// On an ally's entity: its showcase has been asked for, so it is shown at most once.
struct UpgradeShownTag {};
// Beside the camera request of a running showcase: since when (unscaled seconds).
struct InProgressShowing {
  float StartTime = 0.0f;
};
// On the level camera a showcase is using.
struct UsedCameraTag {};

// A scene object that belongs to an upgrade type, with its outline, which pulses the first time
// that type is owned.
struct Outlinable {
  Data::PlayerUpgradeType Type = Data::PlayerUpgradeType::TripleShoot;
  Engine::Ref<Engine::Render::OutlineEffect> Outline;
};

// --- Corpses and heal ---

// The body has had its one roll of the corpse upgrades.
struct CorpseUsedTag {};

// The body will freeze or burst when RemainingTime runs out, and blinks until then.
struct CorpseApplied {
  Data::PlayerUpgradeType Type = Data::PlayerUpgradeType::FrostCorpse;
  float RemainingTime = 0.0f;
  float ChangeMaterialTime = 0.0f;
  bool IsNormalMaterial = false;
};

// With HealSignal in the same frame, the hero heals to full.
struct HealTag {};

}  // namespace Modules::QX::PlayerUpgrade

#define LF_UPGRADE_TYPE_NAME(T) LF_TYPE_NAME(Modules::QX::PlayerUpgrade::T, "Modules.QX.PlayerUpgrade." #T)
LF_UPGRADE_TYPE_NAME(Barricade);
LF_UPGRADE_TYPE_NAME(Spike);
LF_UPGRADE_TYPE_NAME(ShieldVisual);
LF_UPGRADE_TYPE_NAME(Shield);
LF_UPGRADE_TYPE_NAME(BladeCircle);
LF_UPGRADE_TYPE_NAME(DamageZoneTag);
LF_UPGRADE_TYPE_NAME(InZoneDamaging);
LF_UPGRADE_TYPE_NAME(ZoneContacts);
LF_UPGRADE_TYPE_NAME(UpdateInZoneDamageDataSignal);
LF_UPGRADE_TYPE_NAME(SawView);
LF_UPGRADE_TYPE_NAME(BaseSaw);
LF_UPGRADE_TYPE_NAME(ActiveSawTag);
LF_UPGRADE_TYPE_NAME(StoppedSaw);
LF_UPGRADE_TYPE_NAME(FireRing);
LF_UPGRADE_TYPE_NAME(SpawnFireRingSignal);
LF_UPGRADE_TYPE_NAME(ShowUpgrade);
LF_UPGRADE_TYPE_NAME(UpgradeShownTag);
LF_UPGRADE_TYPE_NAME(InProgressShowing);
LF_UPGRADE_TYPE_NAME(UsedCameraTag);
LF_UPGRADE_TYPE_NAME(Outlinable);
LF_UPGRADE_TYPE_NAME(CorpseUsedTag);
LF_UPGRADE_TYPE_NAME(CorpseApplied);
LF_UPGRADE_TYPE_NAME(HealTag);
#undef LF_UPGRADE_TYPE_NAME
