// Asking for a screen: one new entity carrying ShowScreenTag {layer, id}, which the screen
// core's system consumes. The one way requests are made, so that every requester makes the
// same single-component entity.
#pragma once

#include "engine/ecs/World.h"
#include "framework/uicore/Components.h"

namespace Modules::UICore {

inline Engine::Ecs::Entity RequestScreen(Engine::Ecs::World& world, int layer, int id) {
  const Engine::Ecs::Entity request = world.NewEntity();
  world.GetPool<ShowScreenTag>().Add(request) = ShowScreenTag{layer, id};
  return request;
}

}  // namespace Modules::UICore
