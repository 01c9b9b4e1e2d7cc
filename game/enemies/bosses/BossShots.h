// Small helpers of the bosses' throws: one projectile request on an entity of its own (a boss
// throws several in one frame, and each request is one-frame), and the position of what an
// enemy aims at while that target lives.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/ecs/World.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies::BossShots {

inline void Post(Engine::Ecs::World& world, ProjectileType type, glm::vec3 spawn, Engine::Ecs::Entity shooter,
                 std::optional<glm::vec3> target = std::nullopt) {
  ShootSignal& shot = world.GetPool<ShootSignal>().Add(world.NewEntity());
  shot.ProjectileType = type;
  shot.ProjectileSpawn = spawn;
  shot.ShooterEntity = world.PackEntity(shooter);
  shot.Target = target;
}

// The world position of a throw's start point; the thrower's own position when the point is
// missing from its template.
inline glm::vec3 SpawnPoint(Engine::Ecs::World& world, Engine::Ecs::Entity thrower,
                            const Engine::Render::TransformRef& spawn) {
  if (const Engine::Transform* transform = spawn.Get()) return transform->GetPosition();
  auto& views = world.GetPool<ViewHub::OrvaneView>();
  if (views.Has(thrower) && views.Get(thrower).EngineObject) return views.Get(thrower).Transform->GetPosition();
  return glm::vec3(0.0f);
}

// The target's position when the targeted entity is alive and still has its transform.
inline std::optional<glm::vec3> LiveTargetPosition(const Engine::Ecs::World& world, const TargetedEntity& targeted) {
  Engine::Ecs::Entity target = Engine::Ecs::NullEntity;
  if (!world.Unpack(targeted.TargetEntity, target)) return std::nullopt;
  const Engine::Transform* transform = targeted.Target.Get();
  if (transform == nullptr) return std::nullopt;
  return transform->GetPosition();
}

}  // namespace Modules::QX::Enemies::BossShots
