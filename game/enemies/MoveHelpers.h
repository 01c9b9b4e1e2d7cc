// How far an enemy travels this frame, and where along its lane's stretch of wall a lane index
// lands. Every enemy mover steps straight toward one point per frame by this distance.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/ecs/Fwd.h"
#include "game/data/EnemyTypes.h"
#include "game/data/GameConfig.h"

namespace Modules::QX::Enemies::MoveHelpers {

// `deltaTime` × `configSpeed`, times the enemy's SpeedChanger factor when it has one; on ice the
// ice bonus (`deltaTime` × AddSpeedOnIcePuddle) is added after the factor, so slows never
// shrink it.
float GetEnemySpeed(float configSpeed, Engine::Ecs::World& world, Engine::Ecs::Entity entity, float deltaTime,
                    const Data::GameConfig& config);

// The two ends of the lane's stretch of wall. A lane missing from GameConfig.WallPoint is broken
// content: logged, and read as the origin.
Data::WallPositions WallEnds(const Data::GameConfig& config, Data::SpawnerType lane);
// The point at share `t` (clamped to 0..1) of the lane's stretch of wall, from its Left end to its
// Right end.
glm::vec3 WallPointAt(const Data::GameConfig& config, Data::SpawnerType lane, float t);

// A place index per lane: where along its wall the lane's next enemy goes. Unset until first used.
class LanePlaces {
 public:
  bool Has(Data::SpawnerType lane) const { return _set[Slot(lane)]; }
  float Get(Data::SpawnerType lane) const { return _value[Slot(lane)]; }
  void Set(Data::SpawnerType lane, float value) {
    _set[Slot(lane)] = true;
    _value[Slot(lane)] = value;
  }

 private:
  static std::size_t Slot(Data::SpawnerType lane);
  std::array<bool, 4> _set{};
  std::array<float, 4> _value{};
};

}  // namespace Modules::QX::Enemies::MoveHelpers
