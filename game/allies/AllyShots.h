// The allies' projectiles come from their own pools: a spent one of the kind, re-armed where the
// new shot starts, else a copy of the kind's template. The towers' arrows park as the hero's do;
// cannon balls and drone shots park as well (AllyShotTag), so a steady fight makes no objects.
#pragma once

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"

namespace Modules::QX::Hero {
class BulletTemplate;
}

namespace Modules::QX::PlayerAssistants::AllyShots {

// A projectile standing at `at`, active and ready to fly: the first of `pool` (whatever is left
// of its pool wait no longer holds it), else a new one from `prefab`; null without either.
Engine::Ecs::Entity TakeOrCreate(Engine::Ecs::World& world, Engine::Ecs::Filter& pool, const Hero::BulletTemplate* prefab,
                                 glm::vec3 at);

}  // namespace Modules::QX::PlayerAssistants::AllyShots
