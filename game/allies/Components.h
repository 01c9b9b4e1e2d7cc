// The allies' components: the archer towers, the cannon, the catapult and the drones, with what
// each holds while it has a target. The allies' objects stand in the level from its spawn and
// are switched on and off by their upgrade levels.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/render/TransformRef.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::PlayerAssistants {

class ArcherAnimation;
class CatapultAnimation;
class DroneAnimations;

using ObjectRef = Engine::Ref<Engine::GameObject>;

// An archer tower, one of the five archer upgrades; it shoots while that upgrade is owned.
struct Archer {
  Data::PlayerUpgradeType Type = Data::PlayerUpgradeType::SimpleArcher;
  Engine::Render::TransformRef ShootPoint;
  Engine::Ref<ArcherAnimation> Animation;
};

// The cannon; View is its visible part, shown while the Cannon upgrade is owned.
struct Cannon {
  Engine::Ref<CatapultAnimation> Animation;
  Engine::Render::TransformRef KernelSpawn;
  ObjectRef View;
};

// On the cannon from the decision to fire until its target dies: where it fires at, taken when
// it decided.
struct CannonTarget {
  Engine::Render::TransformRef Target;
  glm::vec3 TargetPosition{0.0f};
  Engine::Ecs::PackedEntityWithWorld TargetEntity;
};

// The allies' catapult (not the enemies'): it throws knights from KnightSpawn onto the landing
// points that are free now; View is its visible part, shown while the Catapult upgrade is owned.
struct Catapult {
  Engine::Ref<CatapultAnimation> Animation;
  Engine::Render::TransformRef KnightSpawn;
  std::vector<Engine::Render::TransformRef> FlyPoints;
  ObjectRef View;
};

// A drone. SpawnPosition is where its template stood at spawn: its post keeps that offset,
// carried along the ground with the hero. Config is the Drone level's values.
struct Drone {
  ObjectRef Visual;
  Engine::Ref<DroneAnimations> Animations;
  Engine::Render::TransformRef ShootPoint;
  glm::vec3 SpawnPosition{0.0f};
  float LastShootTime = 0.0f;
  Data::DroneConfig Config;
};

// On a drone engaged with the hero's target of the moment; kept until that enemy dies.
struct DroneTarget {
  Engine::Ecs::PackedEntityWithWorld Target;
  Engine::Render::TransformRef TargetTransform;
};

// A cannon ball or a drone shot: parked when spent, for its ally to fire again, rather than
// destroyed, so that a steady fight makes no objects.
struct AllyShotTag {};

}  // namespace Modules::QX::PlayerAssistants

#define LF_ALLY_TYPE_NAME(T) LF_TYPE_NAME(Modules::QX::PlayerAssistants::T, "Modules.QX.PlayerAssistants.Components." #T)
LF_ALLY_TYPE_NAME(Archer);
LF_ALLY_TYPE_NAME(Cannon);
LF_ALLY_TYPE_NAME(CannonTarget);
LF_ALLY_TYPE_NAME(Catapult);
LF_ALLY_TYPE_NAME(Drone);
LF_ALLY_TYPE_NAME(DroneTarget);
LF_ALLY_TYPE_NAME(AllyShotTag);
#undef LF_ALLY_TYPE_NAME
