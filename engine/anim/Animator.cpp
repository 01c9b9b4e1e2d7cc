// The animator's state machine step, parameters and event delivery.
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animators.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine::Anim {

namespace {

// Whether a state's time has reached an exit time: once and for all on a clip that does not
// loop (or for an exit time past the first cycle), else from that point of every cycle on.
bool ExitReached(double time, float exitTime, bool loop) {
  // On a loop with exit time 0.25, time 2.3 has reached it (0.3 into the cycle) and time 2.1 has
  // not.
  if (!loop || exitTime >= 1.0f) return time >= exitTime;
  return time - std::floor(time) >= exitTime;
}

// The first point in (from, to] where a state's time passes an exit time, or a negative value.
double ExitPoint(double from, double to, float exitTime, bool loop) {
  if (!loop || exitTime >= 1.0f) return (from < exitTime && exitTime <= to) ? exitTime : -1.0;
  // Strictly after `from`: with exit time 0.25, 2.1 gives 2.25, while 2.25 itself gives 3.25, so a
  // step that ended on an exit point does not cross it again.
  const double point = std::floor(from - exitTime) + 1.0 + exitTime;  // next cycle's exit after `from`
  return point <= to ? point : -1.0;
}

}  // namespace

// Copies the bound id along with the parameter values and layer states, so the clone carries on
// from the same place; without the id, its first Bind would reset both. The list of warned ids is
// left out, so a clone reports its own problems, and registration comes from its own OnEnable.
Animator::Animator(const Animator& other)
    : CloneComponent(other),
      _controller(other._controller),
      _updateMode(other._updateMode),
      _speed(other._speed),
      _boundId(other._boundId),
      _parameters(other._parameters),
      _layers(other._layers) {}

// Drops the registry's entry even if OnDisable did not run first, so no pointer to a destroyed
// animator stays behind.
Animator::~Animator() { AnimatorRegistry::Remove(*this); }

// Just the authored settings are visited. Loading a controller here does not bind it; Bind notices
// the differing id on first use.
void Animator::VisitFields(FieldVisitor& v) {
  Behaviour::VisitFields(v);
  v.Field("Controller", _controller, Optional);
  v.Field("UpdateMode", _updateMode, Optional);
  v.Field("Speed", _speed, Optional);
}

void Animator::OnEnable() { AnimatorRegistry::Add(*this); }
void Animator::OnDisable() { AnimatorRegistry::Remove(*this); }

// --- controller binding ---

void Animator::SetController(AnimatorController* controller) {
  // Setting the same controller again must not restart its states or reset its parameters.
  if (controller == _controller.Get()) return;
  _controller = controller;
  Rebind(controller);
}

// Null unless the runtime state was built for the present controller. Const readers, which cannot
// bind, use it to learn whether indices into `_parameters` and `_layers` are valid.
const AnimatorController* Animator::BoundController() const {
  const AnimatorController* controller = _controller.Get();
  return controller != nullptr && controller->GetId() == _boundId ? controller : nullptr;
}

// Binds lazily: whatever writes or steps the state calls this first, so a controller that arrived
// through loading gets its values and layers then. With no controller the old state is left as it
// is.
const AnimatorController* Animator::Bind() {
  const AnimatorController* controller = _controller.Get();
  if (controller != nullptr && controller->GetId() != _boundId) Rebind(controller);
  return controller;
}

// Rebuilds the runtime state so that `_parameters` and `_layers` run parallel to the controller's
// own lists; indices are shared between them everywhere else. The raised generation tells an event
// delivery in progress that the state under it was replaced. Pointers into either vector are
// invalid afterwards. Ids already warned about stay silent under the new controller too.
void Animator::Rebind(const AnimatorController* controller) {
  ++_generation;
  _parameters.clear();
  _layers.clear();
  // Cleared before the null check, so that binding to nothing leaves the animator unbound.
  _boundId = ObjectId{};
  if (controller == nullptr) return;
  _boundId = controller->GetId();
  _parameters.reserve(controller->Parameters.size());
  for (const AnimatorParameter& p : controller->Parameters) {
    ParameterValue value;
    value.Float = p.Default;
    // An Int default is rounded, 2.6 becoming 3; for the other types `Int` is a flag, so a Bool
    // default of 0.5 becomes 1.
    value.Int = p.Type == AnimatorParameterType::Int ? static_cast<int>(std::lround(p.Default))
                                                     : (p.Default != 0.0f ? 1 : 0);
    _parameters.push_back(value);
  }
  _layers.reserve(controller->Layers.size());
  for (const AnimatorLayer& layer : controller->Layers) {
    _layers.push_back(LayerState{layer.DefaultIndex, 0.0, true});
  }
}

// --- parameters ---

void Animator::Warn(int id, std::string_view name, std::string_view problem) {
  // One warning per id, whatever the problem, since game code may repeat the same call each frame.
  // Calls by name and by hash share the id, so they share the one warning.
  if (std::find(_warned.begin(), _warned.end(), id) != _warned.end()) return;
  _warned.push_back(id);
  const std::string label = name.empty() ? fmt::format("hash {}", id) : fmt::format("\"{}\"", name);
  Log::Warning(fmt::format("Animator on \"{}\": parameter {} {}",
                           GetGameObject() != nullptr ? GetGameObject()->GetName() : GetName(), label, problem));
}

// Bools and triggers are one kind to the setters, as they are to the classic engine's.
Animator::ParameterValue* Animator::Writable(int id, std::string_view name, bool numeric,
                                             AnimatorParameterType type) {
  // Binding comes first because the result points into `_parameters`; that pointer holds until the
  // next rebind.
  const AnimatorController* controller = Bind();
  if (controller == nullptr) {
    Warn(id, name, "cannot be set: the animator has no controller");
    return nullptr;
  }
  const int index = controller->FindParameter(id);
  if (index < 0) {
    Warn(id, name, "does not exist");
    return nullptr;
  }
  const AnimatorParameterType actual = controller->Parameters[static_cast<std::size_t>(index)].Type;
  const bool isNumeric = actual == AnimatorParameterType::Float || actual == AnimatorParameterType::Int;
  // Numeric setters need the exact type, so SetFloat on an Int parameter is refused. The others
  // merely need a non-numeric one, so SetBool works on a trigger.
  if (numeric ? actual != type : isNumeric) {
    Warn(id, name, "is of another type");
    return nullptr;
  }
  return &_parameters[static_cast<std::size_t>(index)];
}

// Looks a value up without binding or warning. Null tells the getter to use `fallback`, which is
// the controller's default when the parameter exists with a fitting type, and otherwise stays at
// the caller's 0.
const Animator::ParameterValue* Animator::Readable(int id, AnimatorParameterType type, float& fallback) const {
  const AnimatorController* controller = _controller.Get();
  if (controller == nullptr) return nullptr;
  const int index = controller->FindParameter(id);
  if (index < 0) return nullptr;
  const AnimatorParameter& definition = controller->Parameters[static_cast<std::size_t>(index)];
  const bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
  if (numeric ? definition.Type != type
              : (definition.Type != AnimatorParameterType::Bool && definition.Type != AnimatorParameterType::Trigger))
    return nullptr;
  // Not bound yet: the values are still the controller's defaults.
  fallback = definition.Default;
  return BoundController() != nullptr ? &_parameters[static_cast<std::size_t>(index)] : nullptr;
}

// Ends the quiet period of all layers, since they share the parameters: with minus infinity the
// check in AdvanceLayer succeeds and transitions are tried again on the next step.
void Animator::Stir() {
  for (LayerState& layer : _layers) layer.QuietUntil = -std::numeric_limits<double>::infinity();
}

// Game code sets the same values every frame; only a change can make a transition hold.
void Animator::Store(ParameterValue* p, int value) {
  // Null means that Writable refused the parameter and has already dealt with the warning.
  if (p == nullptr || p->Int == value) return;
  p->Int = value;
  Stir();
}
void Animator::Store(ParameterValue* p, float value) {
  if (p == nullptr) return;
  // Written as a negated equality so that NaN, unequal even to itself, counts as a change.
  const bool changed = !(p->Float == value);
  p->Float = value;
  if (changed) Stir();
}

// A trigger is an Int set to 1 until Enter spends it or ResetTrigger clears it; setting it twice
// before then has the effect of once.
void Animator::SetTrigger(int id) { Store(Writable(id, {}, false, AnimatorParameterType::Trigger), 1); }
void Animator::SetTrigger(std::string_view name) {
  Store(Writable(HashName(name), name, false, AnimatorParameterType::Trigger), 1);
}
void Animator::ResetTrigger(int id) { Store(Writable(id, {}, false, AnimatorParameterType::Trigger), 0); }
void Animator::ResetTrigger(std::string_view name) {
  Store(Writable(HashName(name), name, false, AnimatorParameterType::Trigger), 0);
}
void Animator::SetBool(int id, bool value) {
  Store(Writable(id, {}, false, AnimatorParameterType::Bool), value ? 1 : 0);
}
void Animator::SetBool(std::string_view name, bool value) {
  Store(Writable(HashName(name), name, false, AnimatorParameterType::Bool), value ? 1 : 0);
}
void Animator::SetFloat(int id, float value) { Store(Writable(id, {}, true, AnimatorParameterType::Float), value); }
void Animator::SetFloat(std::string_view name, float value) {
  Store(Writable(HashName(name), name, true, AnimatorParameterType::Float), value);
}
void Animator::SetInteger(int id, int value) { Store(Writable(id, {}, true, AnimatorParameterType::Int), value); }
void Animator::SetInteger(std::string_view name, int value) {
  Store(Writable(HashName(name), name, true, AnimatorParameterType::Int), value);
}

bool Animator::GetBool(int id) const {
  float fallback = 0.0f;
  const ParameterValue* p = Readable(id, AnimatorParameterType::Bool, fallback);
  return p != nullptr ? p->Int != 0 : fallback != 0.0f;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(HashName(name)); }
float Animator::GetFloat(int id) const {
  float fallback = 0.0f;
  const ParameterValue* p = Readable(id, AnimatorParameterType::Float, fallback);
  return p != nullptr ? p->Float : fallback;
}
float Animator::GetFloat(std::string_view name) const { return GetFloat(HashName(name)); }
int Animator::GetInteger(int id) const {
  float fallback = 0.0f;
  const ParameterValue* p = Readable(id, AnimatorParameterType::Int, fallback);
  // Rounds as Rebind does, so the answer is the same before and after binding.
  return p != nullptr ? p->Int : static_cast<int>(std::lround(fallback));
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(HashName(name)); }

// --- states ---

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  // A negative layer searches them all and the first that has the state wins. Its index is passed
  // on, so the overload by hash looks at that layer alone. Having no controller ends in the same
  // warning as an unknown state.
  const AnimatorController* controller = Bind();
  const int hash = HashName(stateName);
  if (controller != nullptr) {
    for (std::size_t i = 0; i < controller->Layers.size(); ++i) {
      if (layer >= 0 && static_cast<std::size_t>(layer) != i) continue;
      if (controller->Layers[i].FindState(hash) >= 0) return Play(hash, static_cast<int>(i), normalizedTime);
    }
  }
  Log::Warning(fmt::format("Animator on \"{}\": no state \"{}\" to play{}",
                           GetGameObject() != nullptr ? GetGameObject()->GetName() : GetName(), stateName,
                           layer >= 0 ? fmt::format(" on layer {}", layer) : std::string{}));
}

// Unlike the overload by name, does nothing and stays silent when the state is not found. At most
// one layer is changed.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  const AnimatorController* controller = Bind();
  if (controller == nullptr) return;
  for (std::size_t i = 0; i < controller->Layers.size(); ++i) {
    if (layer >= 0 && static_cast<std::size_t>(layer) != i) continue;
    const int state = controller->Layers[i].FindState(stateNameHash);
    if (state < 0) continue;
    // If an event handler called this, the step in progress sees the new generation and stops,
    // instead of writing its old end time over the state set here.
    ++_generation;
    // Replacing the whole entry restarts the state even if it was already playing. The true flag
    // lets events lying exactly at the start time fire.
    _layers[i] = LayerState{state, static_cast<double>(normalizedTime), true};
    return;
  }
}

int Animator::GetLayerCount() const {
  const AnimatorController* controller = _controller.Get();
  // Asks the controller and not `_layers`, so the count is right before binding as well.
  return controller != nullptr ? static_cast<int>(controller->Layers.size()) : 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  const AnimatorController* controller = _controller.Get();
  if (controller == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= controller->Layers.size()) return {};
  const AnimatorLayer& definition = controller->Layers[static_cast<std::size_t>(layer)];
  const bool bound = BoundController() != nullptr;
  // Before binding, reports what binding would start with: the default state at time 0.
  const int index = bound ? _layers[static_cast<std::size_t>(layer)].State : definition.DefaultIndex;
  const AnimatorState& state = definition.States[static_cast<std::size_t>(index)];
  AnimatorStateInfo info;
  info.ShortNameHash = state.Hash;
  info.NormalizedTime = bound ? static_cast<float>(_layers[static_cast<std::size_t>(layer)].Time) : 0.0f;
  info.Length = state.Length;
  const int speedIndex = state.SpeedParameterIndex;
  info.Speed = state.Speed;
  // GetFloat falls back to the parameter's default while unbound. The animator's own speed is not
  // included here, though StateSpeed applies it.
  if (speedIndex >= 0) info.Speed *= GetFloat(controller->Parameters[static_cast<std::size_t>(speedIndex)].Hash);
  info.Loop = state.Loop;
  return info;
}

// --- the step ---

bool Animator::ConditionsHold(const AnimatorController& controller, const AnimatorTransition& transition) const {
  // All conditions must hold, so an empty list holds at once.
  for (const AnimatorCondition& c : transition.Conditions) {
    const ParameterValue& p = _parameters[static_cast<std::size_t>(c.ParameterIndex)];
    const AnimatorParameterType type = controller.Parameters[static_cast<std::size_t>(c.ParameterIndex)].Type;
    // Greater and Less compare against the unrounded threshold, Equals and NotEqual against the
    // rounded one: with a threshold of 1.6, an Int of 2 is both greater and equal.
    const float value = type == AnimatorParameterType::Float ? p.Float : static_cast<float>(p.Int);
    bool holds = false;
    switch (c.Mode) {
      case AnimatorConditionMode::If: holds = p.Int != 0; break;
      case AnimatorConditionMode::IfNot: holds = p.Int == 0; break;
      case AnimatorConditionMode::Greater: holds = value > c.Threshold; break;
      case AnimatorConditionMode::Less: holds = value < c.Threshold; break;
      case AnimatorConditionMode::Equals: holds = p.Int == static_cast<int>(std::lround(c.Threshold)); break;
      case AnimatorConditionMode::NotEqual: holds = p.Int != static_cast<int>(std::lround(c.Threshold)); break;
    }
    if (!holds) return false;
  }
  return true;
}

float Animator::StateSpeed(const AnimatorState& state) const {
  // Reads `_parameters` directly, so the animator must be bound. A zero or negative product makes
  // AdvanceLayer leave the state where it is.
  const float multiplier =
      state.SpeedParameterIndex >= 0 ? _parameters[static_cast<std::size_t>(state.SpeedParameterIndex)].Float : 1.0f;
  return state.Speed * multiplier * _speed;
}

const AnimatorTransition* Animator::TransitionNow(const AnimatorController& controller, const AnimatorLayer& layer,
                                                  const LayerState& at) const {
  // Transitions from any state take precedence over the state's own, and within each list the
  // first that holds wins. Exit times play no part in this first loop.
  for (const AnimatorTransition& t : layer.AnyStateTransitions) {
    if (t.ToIndex == at.State && !t.CanTransitionToSelf) continue;
    if (ConditionsHold(controller, t)) return &t;
  }
  const AnimatorState& state = layer.States[static_cast<std::size_t>(at.State)];
  for (const AnimatorTransition& t : state.Transitions) {
    // Covers exit points already behind, whose conditions may have come true since; points still
    // ahead in this step are left to ExitCrossing.
    if (t.HasExitTime && !ExitReached(at.Time, t.ExitTime, state.Loop)) continue;
    if (ConditionsHold(controller, t)) return &t;
  }
  return nullptr;
}

// How long the answer "no transition now" stands with the parameters unchanged: until the first
// exit time not yet reached. A loop's next exit point is moved a hair early, so that rounding
// can only make the next try come sooner, never later.
double Animator::QuietEnd(const AnimatorState& state, double time) {
  // Stays infinite when just a parameter change can help. Transitions whose exit is already
  // reached failed on their conditions, and Stir ends the quiet period when a parameter changes.
  // On a loop at time 2.1 with exit time 0.25, the answer is a hair under 2.25.
  double end = std::numeric_limits<double>::infinity();
  for (const AnimatorTransition& t : state.Transitions) {
    if (!t.HasExitTime || ExitReached(time, t.ExitTime, state.Loop)) continue;
    const bool once = !state.Loop || t.ExitTime >= 1.0f;
    end = std::min(end, once ? static_cast<double>(t.ExitTime) : std::floor(time) + t.ExitTime - 1e-9);
  }
  return end;
}

const AnimatorTransition* Animator::ExitCrossing(const AnimatorController& controller, const AnimatorState& state,
                                                 double from, double to, double& at) const {
  const AnimatorTransition* earliest = nullptr;
  for (const AnimatorTransition& t : state.Transitions) {
    if (!t.HasExitTime) continue;
    const double point = ExitPoint(from, to, t.ExitTime, state.Loop);
    // An equal point does not replace the earlier find, so ties go to the transition listed first.
    // `at` is compared only once something has been found, as it holds the caller's value until
    // then.
    if (point < 0.0 || (earliest != nullptr && point >= at) || !ConditionsHold(controller, t)) continue;
    earliest = &t;
    at = point;
  }
  return earliest;
}

// Moves a layer to the transition's target at time 0 and spends the triggers its conditions name.
// Requires a bound controller, which is dereferenced unchecked. The old layer entry is
// overwritten, so nothing of the left state carries over.
void Animator::Enter(LayerState& at, const AnimatorTransition& transition) {
  const AnimatorController& controller = *BoundController();
  // Spending a trigger leaves the other layers at rest: a trigger is only ever tested set, so its
  // going unset cannot make a condition hold.
  for (const AnimatorCondition& c : transition.Conditions) {
    if (controller.Parameters[static_cast<std::size_t>(c.ParameterIndex)].Type == AnimatorParameterType::Trigger)
      _parameters[static_cast<std::size_t>(c.ParameterIndex)].Int = 0;
  }
  at = LayerState{transition.ToIndex, 0.0, true};
}

void Animator::Advance(float seconds) {
  const AnimatorController* controller = Bind();
  // The negated test turns away NaN along with zero and negative time.
  if (controller == nullptr || !(seconds > 0.0f)) return;
  for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
    // False means a handler removed this animator or replaced its state, so no member may be
    // touched from here on.
    if (!AdvanceLayer(*controller, layer, seconds)) return;
  }
}

// Steps one layer, first trying a transition on the conditions as they stand, then spending the
// time, which may lead through several exits. Returns false when the caller must stop. The first
// part takes at most one transition, so a chain without exit times moves on by one state per step.
bool Animator::AdvanceLayer(const AnimatorController& controller, std::size_t layer, double seconds) {
  const AnimatorLayer& definition = controller.Layers[layer];
  // A condition set since the last step (a trigger from Update) moves the state before time does.
  if (!(_layers[layer].Time < _layers[layer].QuietUntil)) {
    if (const AnimatorTransition* now = TransitionNow(controller, definition, _layers[layer])) {
      Enter(_layers[layer], *now);
    } else {
      LayerState& at = _layers[layer];
      // Nothing holds now, so the search can be skipped until this time or until Stir.
      at.QuietUntil = QuietEnd(definition.States[static_cast<std::size_t>(at.State)], at.Time);
    }
  }

  double remaining = seconds;
  // The cap ends a step in which states keep leading into each other; time left over then is
  // dropped.
  for (int hop = 0; hop < MaxTransitionsPerStep && remaining > 0.0; ++hop) {
    const AnimatorState& state = definition.States[static_cast<std::size_t>(_layers[layer].State)];
    const double rate = static_cast<double>(StateSpeed(state)) / state.Length;  // normalised time per second
    if (!(rate > 0.0)) return true;  // a stopped state keeps still; reversed play is not supported
    const double from = _layers[layer].Time;
    double end = from + remaining * rate;
    // `to` is passed by value and `at` by reference, so `end` moves back to the exit point when
    // one is found and keeps its value otherwise.
    const AnimatorTransition* exit = ExitCrossing(controller, state, from, end, end);
    // Events fire before the new time is stored, so a handler that asks for the state sees the
    // time before this move. On false the layer entry may be gone, hence the return without
    // writing.
    if (!FireEvents(state, from, end, _layers[layer].AtStart)) return false;
    _layers[layer].Time = end;
    // Without this, an event at the start point would fire again in the next step.
    _layers[layer].AtStart = false;
    if (exit == nullptr) return true;
    // Gives the time after the exit to the next state. With a length of 0.5 s the rate is 2; going
    // from 0.9 with 0.1 s left and an exit at 1.0 uses 0.05 s and leaves 0.05 s.
    remaining -= (end - from) / rate;
    Enter(_layers[layer], *exit);
  }
  return true;
}

bool Animator::FireEvents(const AnimatorState& state, double from, double to, bool includeFrom) {
  if (state.Events.empty()) return true;
  // Leaving out `from` and taking in `to` means that adjoining steps fire an event on their border
  // once.
  const auto passes = [&](double point) { return (point > from || (includeFrom && point == from)) && point <= to; };
  if (!state.Loop) {
    for (const AnimationEvent& e : state.Events) {
      if (passes(e.Time) && !Fire(e.Name)) return false;
    }
    return true;
  }
  // Tries each cycle the step touches. From 0.9 to 2.1, an event at 0.5 gives 0.5, 1.5 and 2.5, of
  // which 1.5 fires. Within a cycle, events go out in the order of the state's list.
  for (double cycle = std::floor(from); cycle <= to; cycle += 1.0) {
    for (const AnimationEvent& e : state.Events) {
      if (passes(cycle + e.Time) && !Fire(e.Name)) return false;
    }
  }
  return true;
}

bool Animator::Fire(std::string_view name) {
  GameObject* object = GetGameObject();
  if (object == nullptr) return true;
  // Taken before any handler runs, because the id must still be at hand if `this` is destroyed;
  // the check in the loop then compares pointers without reading a member.
  const ObjectId self = GetId();
  const std::uint32_t generation = _generation;
  // By index: a handler may add components to the object.
  const auto& components = object->GetComponentList();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (auto* behaviour = components[i]->AsBehaviour()) behaviour->OnAnimationEvent(name);
    // A handler may remove this animator outright, or replace its state: stop touching it.
    if (ResolveObject(self) != this) return false;
  }
  // A handler that called Play or changed the controller raised the generation. This is checked
  // after the loop, so the remaining behaviours still hear the event before the step is given up.
  return _generation == generation;
}

}  // namespace Engine::Anim
