// Physics layers: 32 numbered layers with names, and the matrix of which layers collide. Both
// are process-wide settings, as in the classic engine: content and start-up code name the
// layers once, game code turns names into masks for its queries.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::Physics {

inline constexpr int LayerCount = 32;
inline constexpr int DefaultLayer = 0;
inline constexpr int IgnoreRaycastLayer = 2;

// Masks are ints with bit N set for layer N (bit 31 is the sign bit).
inline constexpr int AllLayers = -1;
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

// -1 for a name no layer has.
int NameToLayer(std::string_view name);
// Empty for an unnamed layer or one outside 0..31.
std::string LayerToName(int layer);
// Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named
// from the start; content names the others. An empty name unnames a layer.
void SetLayerName(int layer, std::string name);

// The mask of the named layers; unknown names add nothing.
int GetMask(std::initializer_list<std::string_view> layerNames);
template <class... Names>
int GetMask(const Names&... layerNames) {
  return GetMask({std::string_view(layerNames)...});
}

// Symmetric: ignoring (a, b) ignores (b, a). Layers outside 0..31 are logged and ignored.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

namespace Detail {
// Bit N set when `layer` collides with layer N.
std::uint32_t CollisionRow(int layer);
// Bumped by every change of the matrix, so that worlds know to filter their pairs again.
std::uint64_t MatrixVersion();
}  // namespace Detail

}  // namespace Engine::Physics
