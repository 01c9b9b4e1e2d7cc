// Weak handles to tweens and sequences, with the fluent settings callers chain after making
// one. A handle names a record by slot and generation: once the record finished or was
// killed, every call on the handle does nothing and the queries report it gone, even after
// the slot has been reused. Handles must not outlive the scheduler that made them.
#pragma once

#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Types.h"

namespace Engine::Tween {

class Scheduler;

class HandleBase {
 public:
  HandleBase() = default;
  HandleBase(Scheduler* owner, RecordId id) : _owner(owner), _id(id) {}

  // Alive: made and neither finished nor killed (a tween inside a sequence lives with it).
  bool IsActive() const;
  // Kills the tween (see Scheduler::Kill). False when it was already gone or is nested.
  bool Kill(bool complete = false) const;
  // Length without the delay; all loops, or one; infinite for endless loops; 0 when gone.
  float Duration(bool includeLoops = true) const;
  const void* Target() const;

  RecordId Id() const { return _id; }
  Scheduler* Owner() const { return _owner; }

 protected:
  void SetDelayImpl(float seconds) const;
  void SetLoopsImpl(int loops, LoopType type) const;
  void SetUpdateImpl(UpdateType type, bool ignoreTimeScale) const;
  void SetTargetImpl(const void* target) const;
  void SetLinkImpl(LinkCheck alive) const;
  enum class Event { Start, Update, Complete, Kill };
  void SetCallbackImpl(Event event, Callback callback) const;

  Scheduler* _owner = nullptr;
  RecordId _id;
};

// The settings tweens and sequences share; each returns the handle for chaining.
template <class Self>
class HandleSettings : public HandleBase {
 public:
  using HandleBase::HandleBase;

  // Seconds before the start; the start values are read when it ends.
  Self& SetDelay(float seconds) {
    SetDelayImpl(seconds);
    return AsSelf();
  }
  // Plays `loops` times (-1: forever). A sequence plays Incremental as Restart.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    SetLoopsImpl(loops, type);
    return AsSelf();
  }
  // With ignoreTimeScale, advances by the unscaled delta (it runs while the game is paused).
  Self& SetUpdate(bool ignoreTimeScale) {
    SetUpdateImpl(UpdateType::Normal, ignoreTimeScale);
    return AsSelf();
  }
  Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
    SetUpdateImpl(type, ignoreTimeScale);
    return AsSelf();
  }
  // The key KillByTarget and IsTweening look for.
  Self& SetTarget(const void* target) {
    SetTargetImpl(target);
    return AsSelf();
  }
  // Asked before every advance; once it answers false the tween dies without any callback
  // and without touching its value again.
  template <class F>
  Self& SetLink(F&& alive) {
    SetLinkImpl(LinkCheck(std::forward<F>(alive)));
    return AsSelf();
  }

  // Once, when the delay has passed (after the start values were read).
  template <class F>
  Self& OnStart(F&& fn) {
    SetCallbackImpl(Event::Start, Callback(std::forward<F>(fn)));
    return AsSelf();
  }
  // Every time the value is written (a sequence: every time it advances).
  template <class F>
  Self& OnUpdate(F&& fn) {
    SetCallbackImpl(Event::Update, Callback(std::forward<F>(fn)));
    return AsSelf();
  }
  // When the end is reached, in play or by a completing kill.
  template <class F>
  Self& OnComplete(F&& fn) {
    SetCallbackImpl(Event::Complete, Callback(std::forward<F>(fn)));
    return AsSelf();
  }
  // When the record dies, finished or killed; not when its link reported it dead.
  template <class F>
  Self& OnKill(F&& fn) {
    SetCallbackImpl(Event::Kill, Callback(std::forward<F>(fn)));
    return AsSelf();
  }

 private:
  Self& AsSelf() { return static_cast<Self&>(*this); }
};

class TweenHandle final : public HandleSettings<TweenHandle> {
 public:
  using HandleSettings::HandleSettings;

  TweenHandle& SetEase(Ease ease);
  // The end given at creation becomes a change from the start value (a rotation composed
  // onto the start, for quaternions). Must be set before the tween starts.
  TweenHandle& SetRelative(bool relative = true);
};

// A timeline of tweens, nested sequences, intervals and callbacks. Built right after it is
// made: once it has been advanced, or has itself been nested, it takes no more items. An item
// must be a fresh tween or sequence of the same scheduler that has not been advanced yet;
// from then on the sequence drives it and its own time settings are fixed.
class SequenceHandle final : public HandleSettings<SequenceHandle> {
 public:
  using HandleSettings::HandleSettings;

  SequenceHandle& Append(const HandleBase& item);
  // At the start of the last item added (tween, interval or callback).
  SequenceHandle& Join(const HandleBase& item);
  SequenceHandle& Insert(float at, const HandleBase& item);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& PrependInterval(float seconds);

  template <class F>
  SequenceHandle& AppendCallback(F&& fn) {
    AddCallback(-1.0f, Callback(std::forward<F>(fn)));
    return *this;
  }
  template <class F>
  SequenceHandle& InsertCallback(float at, F&& fn) {
    AddCallback(at, Callback(std::forward<F>(fn)));
    return *this;
  }

 private:
  void AddCallback(float at, Callback fn);  // at < 0: at the end
};

}  // namespace Engine::Tween
