// The heroes' small celebrations around a world change, played in real time so that a paused
// game does not hold them back.
#pragma once

#include "engine/ecs/Fwd.h"

namespace Modules::QX::Flow::HeroGreetings {

// Every hero on the field now plays its game-start animation after `realSeconds` of unscaled
// time (a hero gone by then plays nothing).
void PlayGameStartLater(Engine::Ecs::World& world, float realSeconds);

}  // namespace Modules::QX::Flow::HeroGreetings
