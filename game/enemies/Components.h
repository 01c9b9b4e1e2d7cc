// The enemies' and battlefield's components that the round loop and the level template use.
// Their data fields join as the enemies, waves and ladders land; the names are fixed now so
// that the round trackers can test them.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace Engine {
class BoxCollider;
}

namespace Modules::QX::Enemies {

class EnemyAnimations;

// The level's three spawn areas, one per lane; put on the level entity by the level template.
struct SpawnBox {
  Engine::Ref<Engine::BoxCollider> Left;
  Engine::Ref<Engine::BoxCollider> Center;
  Engine::Ref<Engine::BoxCollider> Right;
};

// An enemy on the field; every one keeps the round open unless it carries ExcludeFromCountTag.
// Its configuration row, health and health bar join with the enemy kinds.
struct Enemy {
  // The enemy's animation controller; empty while no enemy view has put one here.
  Engine::Ref<EnemyAnimations> Animations;
};

// The hero and the allies may aim at it.
struct PlayerCanTargetTag {};
// A boss or mini-boss: the hero aims at it only when no ordinary enemy is in range.
struct LowPriorityEnemyTag {};

// The enemy stands on top of the wall.
struct OnWallTag {};
// The enemy is climbing a ladder, the wall or a barricade; the climb's data joins with the
// climbing itself.
struct Climbing {};
// Marks a barricade climb: true while going up, false on the way down.
struct OnBarricade {
  bool IsMoveUp = false;
};

// One-frame, on the hero, a knight or a shield: the damage enemies dealt to it this frame.
struct EnemyHittedSignal {
  float Damage = 0.0f;
};

// One-frame, on a ladder's or barrel's entity: the hero held still in its trigger long enough.
struct PlayerInteractedSignal {};

// An enemy that does not keep the round open (the enemy catapult).
struct ExcludeFromCountTag {};

// On the spawn box once every wave of the level has been sent.
struct SpawnedTag {};

// One-frame, on a fresh entity: a wave was issued (also when none was left to send).
struct NextWaveSignal {};

// A pushed-off ladder still falling; the round stays open while one exists.
struct LadderFallen {};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::SpawnBox, "Modules.QX.Enemies.SpawnBox");
LF_TYPE_NAME(Modules::QX::Enemies::NextWaveSignal, "Modules.QX.Enemies.NextWaveSignal");
LF_TYPE_NAME(Modules::QX::Enemies::Enemy, "Modules.QX.Enemies.Enemy");
LF_TYPE_NAME(Modules::QX::Enemies::PlayerCanTargetTag, "Modules.QX.Enemies.PlayerCanTargetTag");
LF_TYPE_NAME(Modules::QX::Enemies::LowPriorityEnemyTag, "Modules.QX.Enemies.LowPriorityEnemyTag");
LF_TYPE_NAME(Modules::QX::Enemies::OnWallTag, "Modules.QX.Enemies.OnWallTag");
LF_TYPE_NAME(Modules::QX::Enemies::Climbing, "Modules.QX.Enemies.Climbing");
LF_TYPE_NAME(Modules::QX::Enemies::OnBarricade, "Modules.QX.Enemies.OnBarricade");
LF_TYPE_NAME(Modules::QX::Enemies::EnemyHittedSignal, "Modules.QX.Enemies.EnemyHittedSignal");
LF_TYPE_NAME(Modules::QX::Enemies::PlayerInteractedSignal, "Modules.QX.Enemies.PlayerInteractedSignal");
LF_TYPE_NAME(Modules::QX::Enemies::ExcludeFromCountTag, "Modules.QX.Enemies.ExcludeFromCountTag");
LF_TYPE_NAME(Modules::QX::Enemies::SpawnedTag, "Modules.QX.Enemies.SpawnedTag");
LF_TYPE_NAME(Modules::QX::Enemies::LadderFallen, "Modules.QX.Enemies.LadderFallen");
