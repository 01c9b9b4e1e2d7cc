// The layer names and the collision matrix, kept as one bit row per layer.
#include "engine/physics/Layers.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine::Physics {
namespace {

// Keeps the layer names and a symmetric collision matrix in one process-wide object, created on
// first use. Names resolve to layer numbers by linear search, and numbers become bits of a mask or
// of a matrix row. Changes to the matrix raise a version number that others can compare; changes
// to names do not.
struct LayerSettings {
  std::array<std::string, LayerCount> Names{};
  std::array<std::uint32_t, LayerCount> Rows{};
  std::uint64_t Version = 0;

  LayerSettings() {
    Names[0] = "Default";
    Names[1] = "TransparentFX";
    Names[2] = "Ignore Raycast";
    Names[4] = "Water";
    Names[5] = "UI";
    // All bits set: until told otherwise, every layer collides with every layer, itself included.
    Rows.fill(~std::uint32_t{0});
  }
};

LayerSettings& Settings() {
  static LayerSettings settings;
  return settings;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerCount; }

// Unsigned, so layer 31 reaches the top bit without sign trouble. Callers check the range first,
// as a shift by 32 or more is undefined.
std::uint32_t Bit(int layer) { return std::uint32_t{1} << static_cast<unsigned>(layer); }

}  // namespace

int NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Settings().Names;
  for (int layer = 0; layer < LayerCount; ++layer) {
    // When two layers share a name, the lower number wins.
    if (names[static_cast<std::size_t>(layer)] == name) return layer;
  }
  return -1;
}

std::string LayerToName(int layer) {
  return InRange(layer) ? Settings().Names[static_cast<std::size_t>(layer)] : std::string{};
}

void SetLayerName(int layer, std::string name) {
  if (!InRange(layer)) {
    Log::Error(fmt::format("Layer {} is outside 0..{}: it cannot be named \"{}\"", layer, LayerCount - 1, name));
    return;
  }
  Settings().Names[static_cast<std::size_t>(layer)] = std::move(name);
}

int GetMask(std::initializer_list<std::string_view> layerNames) {
  std::uint32_t mask = 0;
  for (std::string_view name : layerNames) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= Bit(layer);
  }
  return static_cast<int>(mask);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!InRange(layerA) || !InRange(layerB)) {
    Log::Error(fmt::format("IgnoreLayerCollision needs layers in 0..{}, got {} and {}", LayerCount - 1, layerA, layerB));
    return;
  }
  LayerSettings& settings = Settings();
  auto& rowA = settings.Rows[static_cast<std::size_t>(layerA)];
  auto& rowB = settings.Rows[static_cast<std::size_t>(layerB)];
  if (ignore) {
    // Both rows change together to keep the matrix symmetric: ignoring (2, 5) clears bit 5 of row
    // 2 and bit 2 of row 5.
    rowA &= ~Bit(layerB);
    rowB &= ~Bit(layerA);
  } else {
    rowA |= Bit(layerB);
    rowB |= Bit(layerA);
  }
  ++settings.Version;
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
  if (!InRange(layerA) || !InRange(layerB)) return false;
  return (Settings().Rows[static_cast<std::size_t>(layerA)] & Bit(layerB)) == 0;
}

namespace Detail {

std::uint32_t CollisionRow(int layer) {
  return InRange(layer) ? Settings().Rows[static_cast<std::size_t>(layer)] : 0;
}

std::uint64_t MatrixVersion() { return Settings().Version; }

}  // namespace Detail

}  // namespace Engine::Physics
