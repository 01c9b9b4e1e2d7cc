// Small vocabulary shared by the tween scheduler's public headers: loop and update modes, the
// identity that handles carry, and the callable types records store.
#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/tween/SmallFunction.h"

namespace Engine::Tween {

// Restart: every loop plays start to end. Yoyo: every second loop plays back. Incremental:
// every loop continues from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Normal tweens advance in Scheduler::Update; Fixed ones in Scheduler::FixedUpdate, with the
// physics steps.
enum class UpdateType { Normal, Fixed };

// Slot is 1-based within its pool (0 is "none"); the top bit tells the sequence pool apart.
struct RecordId {
  std::uint32_t Slot = 0;
  std::uint32_t Gen = 0;
  friend bool operator==(const RecordId&, const RecordId&) = default;
};

inline constexpr std::uint32_t kSequenceBit = 0x80000000u;

using Callback = SmallFunction<void()>;
using LinkCheck = SmallFunction<bool()>;
using ValueGetter = SmallFunction<glm::vec4()>;
using ValueSetter = SmallFunction<void(const glm::vec4&)>;

}  // namespace Engine::Tween
