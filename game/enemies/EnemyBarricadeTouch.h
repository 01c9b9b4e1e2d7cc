// On a barricade's trigger: an enemy that walks into it climbs over it (up to `_end`'s height,
// then down the far side). Bosses and enemies already climbing pass; a rolling snowball breaks on
// it without giving experience. It learns the world from the level's spawn, as one of the level
// template's view components; until then contacts are ignored.
#pragma once

#include <string_view>

#include "engine/ecs/Entity.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Enemies {

class EnemyBarricadeTouch : public Engine::CloneComponent<EnemyBarricadeTouch, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view EnemyTag = "Enemy";
  // The climb starts this far below the enemy, so the way up shows from the ground.
  static constexpr float StartBelow = 1.0f;

  EnemyBarricadeTouch() = default;
  // A copy keeps its top but belongs to no level until it is spawned itself.
  EnemyBarricadeTouch(const EnemyBarricadeTouch& other) : CloneComponent(other), _end(other._end) {}
  EnemyBarricadeTouch& operator=(const EnemyBarricadeTouch&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  // The barricade start for an enemy whose object stands at `position`.
  void StartClimb(Engine::Ecs::World& world, Engine::Ecs::Entity enemy, glm::vec3 position) const;

  // The top the editor binds; for barricades built in code.
  void SetEnd(const Engine::Transform* end) { _end = end; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Render::TransformRef _end;
  Engine::Ecs::PackedEntityWithWorld _level;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::EnemyBarricadeTouch, "Modules.QX.Enemies.EnemyBarricadeTouch");
