// Forward declarations of the navigation module, so that headers which only hold pointers or
// references to its types stay free of its includes.
#pragma once

#include <cstdint>

namespace Engine::Nav {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSource;
class NavMeshSurface;
class NavSystem;
struct NavMeshHit;
struct NavMeshPath;

// A Detour polygon reference (32-bit build of the library); 0 is "no polygon".
using PolyRef = std::uint32_t;

}  // namespace Engine::Nav
