// Asking for a screen by its typed identifiers: the game's requesters name a layer and an ID of
// that layer's enumeration (or ShowScreenTag::HideID to hide the layer).
#pragma once

#include <type_traits>

#include "engine/ecs/World.h"
#include "framework/uicore/ScreenRequest.h"
#include "game/screens/ScreenIds.h"

namespace Modules::QX::Screens {

template <class Id>
  requires std::is_enum_v<Id>
Engine::Ecs::Entity RequestScreen(Engine::Ecs::World& world, Layers layer, Id id) {
  return UICore::RequestScreen(world, static_cast<int>(layer), static_cast<int>(id));
}

inline Engine::Ecs::Entity HideLayer(Engine::Ecs::World& world, Layers layer) {
  return UICore::RequestScreen(world, static_cast<int>(layer), UICore::ShowScreenTag::HideID);
}

}  // namespace Modules::QX::Screens
