// The frame loop: one frame's phases in their fixed order, and the hooks that modules add.
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Drives one engine frame at a time and owns the scene and object managers it calls. Frame
// advances the clock, then alternates behaviour callbacks with module hooks, and carries out
// deferred destruction last. Hooks sit in one queue per phase, where removal only marks an entry
// until no hook is running.
Runtime* g_runtime = nullptr;

// Ends the fixed step even when a behaviour or hook throws out of the loop body.
struct FixedStepScope {
  FixedStepScope() = default;
  ~FixedStepScope() { Time::Detail::EndFixedStep(); }
  FixedStepScope(const FixedStepScope&) = delete;
  FixedStepScope& operator=(const FixedStepScope&) = delete;
};

}  // namespace

Runtime::Runtime() {
  if (g_runtime != nullptr) throw std::logic_error("Only one Runtime may exist at a time");
  g_runtime = this;
  Time::Detail::Reset();
  _objects = std::make_unique<SceneRuntime>();
  _scenes = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
  _scenes->DestroyAll();
  // Must run while the scenes still exist, since they own the objects.
  _objects->RunDeferredDestroys();
  _scenes.reset();   // frees whatever OnDestroy left behind, without callbacks
  _objects.reset();  // after the scenes: freed behaviours still unlist themselves
  for (auto& hooks : _hooks) hooks.clear();
  Time::Detail::Reset();
  g_runtime = nullptr;
}

Runtime* Runtime::Current() { return g_runtime; }

void Runtime::Frame(float realDelta) {
  Time::Detail::BeginFrame(realDelta);
  _scenes->ProcessRequests();
  RunHooks(FramePhase::Input);
  while (Time::Detail::BeginFixedStep()) {
    FixedStepScope step;
    _objects->RunStarts();
    _objects->CallFixedUpdate();
    RunHooks(FramePhase::Physics);
    RunHooks(FramePhase::Contacts);
  }
  _objects->RunStarts();
  _objects->CallUpdate();
  _objects->Routines().ResumeDue();
  _objects->Invokes().RunDue();
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Animators);
  // Repeated so that behaviours enabled since the last call can get Start before LateUpdate.
  _objects->RunStarts();
  _objects->CallLateUpdate();
  RunHooks(FramePhase::Late);
  RunHooks(FramePhase::Render);
  _objects->Routines().ResumeEndOfFrame();
  _objects->RunDeferredDestroys();
}

HookId Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  const std::uint64_t id = _nextHookId++;
  _hooks[static_cast<std::size_t>(phase)].push_back(Hook{id, std::move(hook)});
  return HookId{id};
}

void Runtime::RemoveHook(HookId id) {
  // Marked, not erased: the hook may be the one running right now.
  for (auto& hooks : _hooks) {
    for (Hook& hook : hooks) {
      if (hook.Id == id.Id) hook.Removed = true;
    }
  }
  PruneHooks();
}

void Runtime::RunHooks(FramePhase phase) {
  auto& hooks = _hooks[static_cast<std::size_t>(phase)];
  ++_runningHooks;
  try {
    // The size is read again on each turn, so a hook added to this phase by a running hook runs in
    // the same pass. An index is used because push_back invalidates deque iterators.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
      if (!hooks[i].Removed) hooks[i].Fn();
    }
  } catch (...) {
    --_runningHooks;
    throw;
  }
  --_runningHooks;
  PruneHooks();
}

void Runtime::PruneHooks() {
  // Erasing during a pass could destroy the function being executed or shift the indices in
  // RunHooks.
  if (_runningHooks != 0) return;
  for (auto& hooks : _hooks) std::erase_if(hooks, [](const Hook& h) { return h.Removed; });
}

}  // namespace Engine
