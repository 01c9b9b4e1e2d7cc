// The list of enabled animators and the frame hook that steps them.
#include "engine/anim/Animators.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace Engine::Anim {

namespace {

struct EnabledList {
  std::vector<Animator*> Items;  // null holes while a step is running
  std::size_t Live = 0;
  int Iterating = 0;
  bool Holes = false;
};

EnabledList& List() {
  static EnabledList list;
  return list;
}

}  // namespace

HookId InstallAnimators(Runtime& runtime) {
  return runtime.AddHook(FramePhase::Animators,
                         [] { AdvanceAnimators(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void AdvanceAnimators(float scaledDelta, float unscaledDelta) {
  AnimatorRegistry::AdvanceAll(scaledDelta, unscaledDelta);
}

std::size_t EnabledAnimatorCount() { return AnimatorRegistry::Count(); }

void AnimatorRegistry::Add(Animator& animator) {
  if (animator._listIndex != Animator::NotListed) return;
  EnabledList& list = List();
  animator._listIndex = list.Items.size();
  list.Items.push_back(&animator);
  ++list.Live;
}

void AnimatorRegistry::Remove(Animator& animator) {
  if (animator._listIndex == Animator::NotListed) return;
  EnabledList& list = List();
  list.Items[animator._listIndex] = nullptr;
  animator._listIndex = Animator::NotListed;
  --list.Live;
  list.Holes = true;
  if (list.Iterating == 0) Compact();
}

void AnimatorRegistry::AdvanceAll(float scaledDelta, float unscaledDelta) {
  EnabledList& list = List();
  ++list.Iterating;
  const std::size_t count = list.Items.size();  // those enabled during the step wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    // A crowd's animators lie all over the heap and no longer fit the caches: ask for the coming
    // ones early, the objects first and, once those are in, their layers.
    if (i + 8 < count) {
      if (const Animator* ahead = list.Items[i + 8]) {
        __builtin_prefetch(&ahead->_controller);
        __builtin_prefetch(&ahead->_layers);
      }
    }
    if (i + 4 < count) {
      if (const Animator* ahead = list.Items[i + 4]) __builtin_prefetch(ahead->_layers.data());
    }
    Animator* animator = list.Items[i];
    if (animator == nullptr) continue;
    animator->Advance(animator->GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
  }
  --list.Iterating;
  if (list.Iterating == 0 && list.Holes) Compact();
}

// Closes the gaps, keeping the enabling order (swapping the last one in would reorder events).
void AnimatorRegistry::Compact() {
  EnabledList& list = List();
  std::size_t kept = 0;
  for (Animator* a : list.Items) {
    if (a == nullptr) continue;
    a->_listIndex = kept;
    list.Items[kept++] = a;
  }
  list.Items.resize(kept);
  list.Holes = false;
}

std::size_t AnimatorRegistry::Count() { return List().Live; }

}  // namespace Engine::Anim
