// The entity template of one ice puddle (GameConfig.IcePuddlePrefab). Spawning it gives the
// entity its IcePuddle; the spawner system then records the place it holds. Puddles carry no
// level tags: they stay through an in-place restart until the next start of play clears them.
#pragma once

#include "engine/core/TypeName.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::QX::Enemies {

class IcePuddleTemplate : public Engine::CloneComponent<IcePuddleTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::IcePuddleTemplate, "Modules.QX.Enemies.IcePuddleTemplate");
