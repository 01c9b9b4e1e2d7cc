// The game's one ordered list of systems, as a table: every position of the game group with the
// system that stands there, how to build it and what its constructor takes. The order is
// behaviour (a one-frame signal is seen only by the systems after its maker), so the table is
// the frame's table of contents. A row whose system does not exist yet builds nothing; its
// place and name are kept so that the positions of every other system stay as they are.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/ecs/Fwd.h"

namespace Modules::Joystick {
class JoystickConfig;
}
namespace Modules::QX::Hero {
class PoolParticlesPrefabs;
}

namespace Modules::QX::Flow {

inline constexpr int RootListLength = 160;

// What a row hands to its system's constructor.
enum class RootArgumentKind { None, Number, JoystickConfig, ParticlesPrefabs };

struct RootArgument {
  RootArgumentKind Kind = RootArgumentKind::None;
  float Number = 0.0f;  // for Number: seconds between checks or searches
};

// The provider's assets that rows hand on to constructors (they are not injected).
struct RootAssets {
  Joystick::JoystickConfig* JoystickConfig = nullptr;
  Hero::PoolParticlesPrefabs* ParticlesPrefabs = nullptr;
};

using SystemFactory = std::unique_ptr<Engine::Ecs::ISystem> (*)(const RootArgument&, const RootAssets&);

struct RootFactory {
  SystemFactory Make = nullptr;
  // What the system's constructor wants; empty while the system is not built yet.
  std::optional<RootArgumentKind> Takes;
  constexpr bool Built() const { return Takes.has_value(); }
};

struct RootRow {
  int Position;             // 1-based, as the game's documents count
  std::string_view System;  // the class name; namespaced where two classes share a name
  RootFactory Factory;
  RootArgument Argument;
};

// All 160 rows, position 1 first.
std::span<const RootRow> RootList();

}  // namespace Modules::QX::Flow
