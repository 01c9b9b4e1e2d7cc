// The components of the knights the ally catapult throws or necromancy raises: the live knight,
// the point a knight holds, the free raise places, a knight's fight with one enemy, and the pool
// of knight objects. The
// catapult itself is among the allies' components. The enemy side of that fight (Victim, FightingTag) belongs to
// the enemies.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/render/TransformRef.h"

namespace Engine::UI {
class Slider;
}

namespace Modules::QX::PlayerAssistants {

class KnightBody;
class PlayerKnightAnimation;

// Free points are kept as a set in the order they joined: "a uniformly random element" is drawn
// by index, so the order must be stable, and the storage keeps its room when points leave and
// come back.
namespace Points {
inline bool Contains(const std::vector<Engine::Render::TransformRef>& set, const Engine::Render::TransformRef& point) {
  return std::find(set.begin(), set.end(), point) != set.end();
}
inline void Add(std::vector<Engine::Render::TransformRef>& set, const Engine::Render::TransformRef& point) {
  if (point && !Contains(set, point)) set.push_back(point);
}
inline void Remove(std::vector<Engine::Render::TransformRef>& set, const Engine::Render::TransformRef& point) {
  const auto found = std::find(set.begin(), set.end(), point);
  if (found != set.end()) set.erase(found);
}
}  // namespace Points

// A live knight. Health is written only through SetHP.
struct PlayerKnight {
  float CurrentHP = 0.0f;
  Engine::Ref<Engine::UI::Slider> HPBar;
  Engine::Ref<PlayerKnightAnimation> Animations;

  // Clamped to the bar's maximum from above only, so a killing blow leaves it at or below 0.
  void SetHP(float hp);
};

enum class PointType : int {
  Necromancy = 0,
  Catapult = 1,
};

// The landing or raise point a knight holds from its throw or raise until it dies or the round
// ends; the point is free again only then.
struct OccupiedPoint {
  Engine::Render::TransformRef Point;
  PointType Type = PointType::Catapult;
};

// The free places where necromancy raises knights.
struct NecromancyPoints {
  std::vector<Engine::Render::TransformRef> Points;
};

// The enemy a knight has taken.
struct Targeted {
  Engine::Ecs::PackedEntity TargetEntity;
  Engine::Render::TransformRef TargetTransform;
  float LastInRangeTime = 0.0f;  // game time the target was last inside the agro radius
};

// One-frame: an enemy came into the knight's attack trigger.
struct KnightTryToAttackSignal {
  Engine::Ecs::PackedEntity Enemy;
};

// A one-off strike at an enemy that walked into the trigger, kept until the blow lands.
struct KnightTryOneHit {
  Engine::Ecs::PackedEntity Enemy;
};

// The knight objects made from one template, parked and in use, on an entity of their own that
// lives as long as the game scene. Each source (catapult, necromancy) makes its objects ahead
// once, at its first take.
struct KnightBodies {
  Engine::Ref<Engine::GameObject> Prefab;
  std::vector<Engine::Ref<KnightBody>> Bodies;
  std::array<bool, 2> MadeAhead{};  // by PointType
};

}  // namespace Modules::QX::PlayerAssistants

#define LF_ALLY_TYPE_NAME(T) LF_TYPE_NAME(Modules::QX::PlayerAssistants::T, "Modules.QX.PlayerAssistants.Components." #T)
LF_ALLY_TYPE_NAME(PlayerKnight);
LF_ALLY_TYPE_NAME(OccupiedPoint);
LF_ALLY_TYPE_NAME(NecromancyPoints);
LF_ALLY_TYPE_NAME(Targeted);
LF_ALLY_TYPE_NAME(KnightTryToAttackSignal);
LF_ALLY_TYPE_NAME(KnightTryOneHit);
LF_ALLY_TYPE_NAME(KnightBodies);
#undef LF_ALLY_TYPE_NAME
