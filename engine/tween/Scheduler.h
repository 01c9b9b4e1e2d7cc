// The tween scheduler: makes tweens, delayed calls and sequences from pooled records, advances
// them once a frame (after the routines and delayed calls of the frame) and kills them by
// handle, by target or all at once. It knows nothing of objects: a tween reads and writes its
// value through a getter and a setter, and callers that animate objects which may be
// destroyed give it a link that reports whether the object still exists.
//
// Timing: a tween made at any point, also by a callback during Update, is first advanced by
// the next Update, by that Update's delta. Callbacks may make and kill tweens freely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/Handles.h"
#include "engine/tween/RecordPool.h"
#include "engine/tween/Types.h"
#include "engine/tween/Value.h"

namespace Engine::Tween {

template <class Getter>
using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

class Scheduler {
 public:
  static constexpr std::size_t kDefaultTweens = 200;
  static constexpr std::size_t kDefaultSequences = 50;

  Scheduler();
  Scheduler(std::size_t tweens, std::size_t sequences);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Preallocates room for this many tweens (delayed calls and sequence callbacks count as
  // tweens) and sequences. Exceeding it grows the pools; it never shrinks.
  void SetCapacity(std::size_t tweens, std::size_t sequences);
  std::size_t TweenCapacity() const { return _tweens.Capacity(); }
  std::size_t SequenceCapacity() const { return _sequences.Capacity(); }
  std::size_t TweenCount() const { return _tweens.InUse(); }
  std::size_t SequenceCount() const { return _sequences.InUse(); }

  // Shakes draw their randomness from here, so a run with the same seed shakes the same way.
  void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }
  std::mt19937& Random() { return _random; }

  // From the getter's value at the start to `end` over `duration` seconds. T is the getter's
  // value type: float, glm::vec2, glm::vec3, glm::vec4 or glm::quat.
  template <class G, class S, class T = ValueOf<G>>
  TweenHandle To(G getter, S setter, std::type_identity_t<T> end, float duration) {
    return MakeValue(KindOf<T>(), WrapGetter(std::move(getter)), WrapSetter<T>(std::move(setter)), Pack(end),
                     duration);
  }

  // Swings toward `punch` and back, `vibrato` times a second, the swings back scaled by
  // `elasticity` (0..1), ending where it began.
  template <class G, class S>
  TweenHandle Punch(G getter, S setter, glm::vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f) {
    TweenHandle handle = Make3(std::move(getter), std::move(setter), duration);
    SetPunch(handle, punch, vibrato, elasticity);
    return handle;
  }

  // Random offsets up to `strength` per axis, `vibrato` times a second, each turned up to
  // `randomness` degrees from the way back; with fadeOut they shrink toward the end, which
  // comes back to the start.
  template <class G, class S>
  TweenHandle Shake(G getter, S setter, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true) {
    TweenHandle handle = Make3(std::move(getter), std::move(setter), duration);
    SetShake(handle, strength, vibrato, randomness, fadeOut);
    return handle;
  }
  template <class G, class S>
  TweenHandle Shake(G getter, S setter, float duration, float strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true) {
    return Shake(std::move(getter), std::move(setter), duration, glm::vec3(strength), vibrato, randomness,
                 fadeOut);
  }

  // A move to `end` along `jumps` arcs of height `power` (along +Y).
  template <class G, class S>
  TweenHandle Jump(G getter, S setter, glm::vec3 end, float power, int jumps, float duration) {
    TweenHandle handle = Make3(std::move(getter), std::move(setter), duration);
    SetJump(handle, end, power, jumps);
    return handle;
  }

  // Calls `fn` once `seconds` have passed (the handle can kill it before).
  template <class F>
  TweenHandle DelayedCall(float seconds, F&& fn, bool ignoreTimeScale = false) {
    return MakeCall(seconds, Callback(std::forward<F>(fn)), ignoreTimeScale);
  }

  SequenceHandle Sequence();

  // Advances every Normal tween by the scaled delta (or, with SetUpdate(true), the unscaled
  // one); FixedUpdate does the same for Fixed tweens, once per physics step.
  void Update(float scaledDelta, float unscaledDelta);
  void FixedUpdate(float scaledDelta, float unscaledDelta);

  // Kills a tween or sequence. With `complete`, it first jumps to its end and fires
  // OnComplete (and, for a sequence, the callbacks it passes); endless loops jump to the end of
  // the loop they are in, without OnComplete, since they never reach an end of their own.
  // Tweens inside a sequence cannot be killed on their own.
  bool Kill(const HandleBase& handle, bool complete = false);
  // Kills every tween and sequence whose target is `target` (nested ones are not looked at);
  // returns how many. A null target matches nothing.
  int KillByTarget(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  // Tweens and sequences alive at the top level (not nested).
  std::size_t PlayingCount() const;

 private:
  friend class HandleBase;
  friend class TweenHandle;
  friend class SequenceHandle;

  enum class Placement { Append, Join, Insert };

  template <class G>
  static ValueGetter WrapGetter(G getter) {
    static_assert(IsTweenable<ValueOf<G>>, "the getter must return float, vec2, vec3, vec4 or quat");
    return ValueGetter([g = std::move(getter)]() mutable { return Pack(g()); });
  }
  template <class T, class S>
  static ValueSetter WrapSetter(S setter) {
    static_assert(std::is_invocable_v<S&, T>, "the setter must take the getter's value type");
    return ValueSetter([s = std::move(setter)](const glm::vec4& v) mutable { s(Unpack<T>(v)); });
  }
  template <class G, class S>
  TweenHandle Make3(G getter, S setter, float duration) {
    static_assert(std::is_same_v<ValueOf<G>, glm::vec3>, "punch, shake and jump animate a vec3");
    return MakeValue(ValueKind::Vec3, WrapGetter(std::move(getter)), WrapSetter<glm::vec3>(std::move(setter)),
                     glm::vec4(0.0f), duration);
  }

  Detail::Record* Find(RecordId id) const;
  Detail::Record& NewRoot(Detail::RecordPool& pool, Detail::RecordKind kind);
  TweenHandle MakeValue(ValueKind kind, ValueGetter getter, ValueSetter setter, glm::vec4 goal,
                        float duration);
  TweenHandle MakeCall(float seconds, Callback fn, bool ignoreTimeScale);
  void SetPunch(const TweenHandle& handle, glm::vec3 punch, int vibrato, float elasticity);
  void SetShake(const TweenHandle& handle, glm::vec3 strength, int vibrato, float randomness, bool fadeOut);
  void SetJump(const TweenHandle& handle, glm::vec3 end, float power, int jumps);

  // Sequence building; each warns and does nothing when the sequence or item is not fit.
  Detail::Record* Buildable(RecordId sequence);
  void Place(RecordId sequence, const HandleBase& item, Placement placement, float at);
  void AddInterval(RecordId sequence, float seconds, bool atStart);
  void AddCallback(RecordId sequence, float at, Callback fn);

  void Advance(UpdateType type, float scaledDelta, float unscaledDelta);
  bool LinksAlive(Detail::Record& record);
  void Step(Detail::Record& root);
  void CompleteNow(Detail::Record& root);
  void KillRoot(Detail::Record& root, bool complete);
  void Dispose(Detail::Record& root, bool withCallbacks);
  void Release(Detail::Record& record);
  void Flush();

  // Frees dead records only when no playback or kill is on the stack, so the records a
  // running callback's callers still point at stay valid until then.
  class Scope {
   public:
    explicit Scope(Scheduler& owner) : _owner(owner) { ++_owner._depth; }
    ~Scope() {
      if (--_owner._depth == 0) _owner.Flush();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Scheduler& _owner;
  };

  Detail::RecordPool _tweens{0};
  Detail::RecordPool _sequences{kSequenceBit};
  std::vector<RecordId> _roots;          // top-level records, in the order they were made
  std::vector<Detail::Record*> _dead;    // killed roots waiting to be freed
  int _depth = 0;
  std::mt19937 _random;
};

// The process-wide scheduler; the application advances it once a frame after the routines.
Scheduler& Default();

}  // namespace Engine::Tween
