// The pooled state of one tween, delayed call, sequence callback or sequence. Internal to the
// scheduler: callers hold weak handles, never records. Records live in chunks that never move,
// so the scheduler may keep pointers to them across callbacks that create more tweens.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Types.h"
#include "engine/tween/Value.h"

namespace Engine::Tween {

namespace Detail {

enum class RecordKind : std::uint8_t { Value, Call, Sequence };
enum class Shape : std::uint8_t { Plain, Punch, Shake, Jump };

struct Record {
  // Identity. Gen changes when the record dies, which is what makes old handles inert.
  std::uint32_t Gen = 1;
  std::uint32_t Slot = 0;
  bool InUse = false;
  RecordKind Kind = RecordKind::Value;

  // Timing, as the caller set it.
  // Kept in double, as the clocks are, so that a sequence's end meets its last child's end.
  double Delay = 0.0;
  double Duration = 0.0;  // one loop; a sequence's grows as it is built
  int Loops = 1;          // -1: forever
  LoopType Loop = LoopType::Restart;
  bool IgnoreTimeScale = false;
  UpdateType Update = UpdateType::Normal;
  const void* Target = nullptr;

  // Playback. A root's clock is Elapsed; a nested record is placed at At on its parent's.
  double Elapsed = 0.0;
  bool Touched = false;    // advanced at least once: its layout is fixed from then on
  bool Started = false;    // past its delay: start values read, OnStart fired
  bool Completed = false;  // standing at its end
  bool Killed = false;
  int LoopIndex = 0;     // sequences: the loop the cursor is in
  double Cursor = 0.0;   // sequences: position within the loop, on the children's clock

  // Sequence tree: children sorted by At (stable), doubly linked for playing backward.
  Record* Parent = nullptr;
  Record* FirstChild = nullptr;
  Record* LastChild = nullptr;
  Record* Prev = nullptr;
  Record* Next = nullptr;
  double At = 0.0;
  double LastAt = 0.0;  // where the last added item begins: the place Join uses

  // Value tweens.
  ValueKind Value = ValueKind::Float;
  Shape Form = Shape::Plain;
  Ease Curve = kDefaultEase;
  bool Relative = false;
  glm::vec4 Start{0.0f};
  glm::vec4 End{0.0f};
  glm::vec4 Goal{0.0f};  // the end (or the change, when relative) as given
  glm::vec3 ShapeVector{0.0f};  // punch, or shake strength
  float ShapeAmount = 0.0f;     // elasticity, shake randomness or jump power
  int ShapeCount = 0;           // swings, shake keyframes or jumps
  bool FadeOut = false;
  std::uint32_t Seed = 0;
  ValueGetter Get;
  ValueSetter Set;

  Callback OnStart, OnUpdate, OnComplete, OnKill;
  LinkCheck Link;

  bool IsNested() const { return Parent != nullptr; }
  RecordId Id() const { return {Slot, Gen}; }
};

}  // namespace Detail
}  // namespace Engine::Tween
