// The animator: runs an AnimatorController's state machine for one object. Game code drives it
// through parameters (hashed names, see StringToHash) and direct Play calls; the Animators
// phase of each frame advances it (engine/anim/Animators.h) and fires the events of the clips it
// passes on every behaviour of its object, OnAnimationEvent(name), headless as in a window.
//
// Timing. A state's normalised time grows by seconds × speed / clip length, where speed is the
// state's Speed × its speed parameter (when it names one) × the animator's speed. Conditions are
// tried at the start of each step, so a trigger set in Update moves the state in the same frame;
// an exit-time transition fires at the exact point its exit time is passed and the rest of the
// step goes to the next state. Transitions are instant (see AnimatorTransition). A disabled
// animator keeps its state and parameters and simply does not advance. A trigger stays set until
// a transition consumes it or ResetTrigger clears it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StringHash.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine::Anim {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

}  // namespace Engine::Anim

template <>
struct Engine::EnumNames<Engine::Anim::AnimatorUpdateMode> {
  static constexpr EnumValue Values[] = {{"Normal", 0}, {"UnscaledTime", 1}};
};

namespace Engine::Anim {

struct AnimatorStateInfo {
  int ShortNameHash = 0;
  float NormalizedTime = 0.0f;  // the integer part counts completed loops
  float Length = 0.0f;          // seconds of the clip at speed 1
  float Speed = 0.0f;           // the state's speed × its speed parameter
  bool Loop = false;

  bool IsName(std::string_view name) const { return HashName(name) == ShortNameHash; }
};

class Animator : public CloneComponent<Animator, Behaviour> {
 public:
  static constexpr int StringToHash(std::string_view name) { return HashName(name); }

  Animator() = default;
  Animator(const Animator& other);  // a copy gets its own (unlisted) place in the frame's work
  Animator& operator=(const Animator&) = delete;
  ~Animator() override;

  // The runtime controller. Setting another one resets parameters to its defaults and every
  // layer to its default state; setting the current one again changes nothing.
  AnimatorController* GetController() const { return _controller.Get(); }
  void SetController(AnimatorController* controller);

  void SetTrigger(int id);
  void SetTrigger(std::string_view name);
  void ResetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void SetBool(int id, bool value);
  void SetBool(std::string_view name, bool value);
  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(int id, int value);
  void SetInteger(std::string_view name, int value);
  bool GetBool(int id) const;
  bool GetBool(std::string_view name) const;
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(int id) const;
  int GetInteger(std::string_view name) const;

  // Jumps to a state at a normalised time (0: its start, whose events then fire). Layer -1
  // takes the first layer that has the state. Events of the interrupted state do not fire.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);

  float GetSpeed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  AnimatorUpdateMode GetUpdateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

  int GetLayerCount() const;
  // The state a layer is in; all zero without a controller or for a layer it lacks.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;

  // Moves the state machine on by `seconds` of this animator's clock, firing the events passed.
  // The Animators phase calls it with the scaled or unscaled frame delta, as the mode says.
  void Advance(float seconds);

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorRegistry;
  struct ParameterValue {
    float Float = 0.0f;
    int Int = 0;  // ints, and bools and triggers as 0 or 1
  };
  struct LayerState {
    int State = 0;
    double Time = 0.0;     // normalised; double so that a long loop keeps its precision
    bool AtStart = true;   // events at exactly Time still fire (a state just entered)
    // No transition held at the last step's start, and neither the parameters nor the state
    // have changed since: until Time reaches this point (where an exit time not yet reached
    // would be), the next steps need not try them again.
    double QuietUntil = -std::numeric_limits<double>::infinity();
  };
  static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);
  static constexpr int MaxTransitionsPerStep = 8;  // bounds a chain of very short states

  // The controller, with parameters and layers made for it; null without a controller.
  const AnimatorController* Bind();
  const AnimatorController* BoundController() const;
  void Rebind(const AnimatorController* controller);
  ParameterValue* Writable(int id, std::string_view name, bool numeric, AnimatorParameterType type);
  const ParameterValue* Readable(int id, AnimatorParameterType type, float& fallback) const;
  void Warn(int id, std::string_view name, std::string_view problem);
  void Store(ParameterValue* p, int value);
  void Store(ParameterValue* p, float value);
  void Stir();  // a parameter changed: every layer tries its transitions again

  // The bound controller is passed down: resolving it per condition cost more than the test.
  bool ConditionsHold(const AnimatorController& controller, const AnimatorTransition& transition) const;
  float StateSpeed(const AnimatorState& state) const;
  const AnimatorTransition* TransitionNow(const AnimatorController& controller, const AnimatorLayer& layer,
                                         const LayerState& at) const;
  static double QuietEnd(const AnimatorState& state, double time);
  const AnimatorTransition* ExitCrossing(const AnimatorController& controller, const AnimatorState& state,
                                         double from, double to, double& at) const;
  void Enter(LayerState& at, const AnimatorTransition& transition);
  // False when an event handler changed this animator's state (or removed it): stop stepping.
  bool AdvanceLayer(const AnimatorController& controller, std::size_t layer, double seconds);
  bool FireEvents(const AnimatorState& state, double from, double to, bool includeFrom);
  bool Fire(std::string_view name);

  Ref<AnimatorController> _controller;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
  float _speed = 1.0f;

  ObjectId _boundId;  // the controller that _parameters and _layers were made for
  std::vector<ParameterValue> _parameters;
  std::vector<LayerState> _layers;
  std::uint32_t _generation = 0;  // bumped whenever the state is replaced under a running step
  std::vector<int> _warned;       // ids already reported, so a per-frame call warns once
  std::size_t _listIndex = NotListed;
};

}  // namespace Engine::Anim

LF_TYPE_NAME(Engine::Anim::Animator, "Engine.Animator");
