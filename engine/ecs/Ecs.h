// Everything a module needs to declare components, systems and groups.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
