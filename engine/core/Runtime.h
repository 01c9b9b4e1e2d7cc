// The frame loop. One Runtime at a time owns the scenes and the object lifecycle; each call to
// Frame runs one engine frame in this order:
//   pending scene loads; Input hooks; zero or more fixed steps (each: FixedUpdate of the
//   behaviours, Physics hooks, Contacts hooks); Update of the behaviours; due routines, then due
//   delayed calls; Tweens hooks; Animators hooks; LateUpdate of the behaviours, then Late hooks;
//   Render hooks; end-of-frame routines; deferred destruction.
// Modules that the core knows nothing of (physics, tweens, animation, rendering) plug in as
// hooks. Destroying the Runtime destroys every object left in its scenes and resets the clock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace Engine {

class SceneManager;
class SceneRuntime;

enum class FramePhase { Input, Physics, Contacts, Tweens, Animators, Late, Render };
inline constexpr std::size_t FramePhaseCount = 7;

struct HookId {
  std::uint64_t Id = 0;
  friend bool operator==(const HookId&, const HookId&) = default;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  void Frame(float realDelta);

  // Hooks of a phase run in the order they were added.
  HookId AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(HookId id);

  SceneManager& Scenes() { return *_scenes; }
  SceneRuntime& Objects() { return *_objects; }

 private:
  struct Hook {
    std::uint64_t Id;
    std::function<void()> Fn;
    bool Removed = false;
  };
  void RunHooks(FramePhase phase);
  void PruneHooks();

  std::unique_ptr<SceneRuntime> _objects;
  std::unique_ptr<SceneManager> _scenes;
  // A deque keeps a running hook in place while another hook adds one.
  std::array<std::deque<Hook>, FramePhaseCount> _hooks;
  std::uint64_t _nextHookId = 1;
  int _runningHooks = 0;
};

}  // namespace Engine
