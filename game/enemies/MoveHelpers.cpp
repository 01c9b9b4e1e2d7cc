// The enemies' travel per frame and the lanes' wall points.
#include "game/enemies/MoveHelpers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies::MoveHelpers {

float GetEnemySpeed(float configSpeed, Engine::Ecs::World& world, Engine::Ecs::Entity entity, float deltaTime,
                    const Data::GameConfig& config) {
  float speed = deltaTime * configSpeed;
  auto& changers = world.GetPool<SpeedChanger>();
  // With speed 4, a frame of 0.05 s, a factor of 0.5 and an ice bonus of 2, the step goes 0.2,
  // then 0.1, then 0.2 once the bonus is added.
  if (changers.Has(entity)) speed *= changers.Get(entity).SpeedMultiplier;
  if (world.GetPool<OnIceTag>().Has(entity)) speed += deltaTime * config.AddSpeedOnIcePuddle;
  return speed;
}

Data::WallPositions WallEnds(const Data::GameConfig& config, Data::SpawnerType lane) {
  Data::WallPositions ends;
  if (!config.WallPoint.TryGetValue(lane, ends)) {
    Engine::Log::Error(fmt::format("GameConfig.WallPoint has no entry for lane {}", static_cast<int>(lane)));
  }
  return ends;
}

// A straight blend between the ends: with Left at x = -4 and Right at x = 6, a share of 0.25 gives
// x = -1.5. The clamp keeps the point between the ends.
glm::vec3 WallPointAt(const Data::GameConfig& config, Data::SpawnerType lane, float t) {
  const Data::WallPositions ends = WallEnds(config, lane);
  return ends.Left + (ends.Right - ends.Left) * std::clamp(t, 0.0f, 1.0f);
}

// Keeps the index inside the four-element arrays. A lane value outside 0 to 3 shares the nearest
// end's slot, so 5 reads and writes the place of lane 3.
std::size_t LanePlaces::Slot(Data::SpawnerType lane) {
  return static_cast<std::size_t>(std::clamp(static_cast<int>(lane), 0, 3));
}

}  // namespace Modules::QX::Enemies::MoveHelpers
