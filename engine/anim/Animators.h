// The animators' part of the frame: every enabled animator of a live object is advanced once
// in the Animators phase (after tweens, before late work), scaled ones by the frame's scaled
// delta and unscaled ones by the real delta, in the order they were enabled. At time scale 0 a
// scaled animator keeps still and fires nothing; an unscaled one runs on (pause screens).
#pragma once

#include <cstddef>

#include "engine/core/Runtime.h"

namespace Engine::Anim {

class Animator;

// Adds the Animators-phase hook to a runtime; the app and scenario tests call it once.
HookId InstallAnimators(Runtime& runtime);

// One step of every enabled animator (what the hook runs each frame).
void AdvanceAnimators(float scaledDelta, float unscaledDelta);
std::size_t EnabledAnimatorCount();

// The list behind the phase. Animators join it in OnEnable and leave it in OnDisable (or when
// freed); one enabled during a step waits for the next, one that leaves is skipped at once.
class AnimatorRegistry {
 public:
  static void Add(Animator& animator);
  static void Remove(Animator& animator);
  static void AdvanceAll(float scaledDelta, float unscaledDelta);
  static std::size_t Count();

 private:
  static void Compact();
};

}  // namespace Engine::Anim
