// Reading and checking animator controllers. Everything the animators look up per frame is
// resolved here, once: state and parameter hashes, transition targets, condition parameters.
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/anim/StringHash.h"
#include "engine/content/ContentError.h"

namespace Engine::Anim {

namespace {

// Builds the path that an error reports, one level per call: Child("/fields", "Layers", 0) gives
// "/fields/Layers/0", and passing that back with "States" and 2 gives "/fields/Layers/0/States/2".
std::string Child(const std::string& where, std::string_view key, std::size_t index) {
  return fmt::format("{}/{}/{}", where, key, index);
}

// Used for the wording of errors only; the "?" after the switch is reached just for a value
// outside the enumerators.
std::string_view KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  return "?";
}

// Decides which tests make sense for a parameter's kind. A trigger takes If but not IfNot, a float
// takes only the ordered comparisons, and an int takes those as well as Equals and NotEqual.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  using T = AnimatorParameterType;
  switch (mode) {
    case AnimatorConditionMode::If: return type == T::Bool || type == T::Trigger;
    case AnimatorConditionMode::IfNot: return type == T::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less: return type == T::Float || type == T::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual: return type == T::Int;
  }
  return false;
}

}  // namespace

// Hash is left out of the visited fields because OnAfterLoad derives it from Name.
void AnimatorParameter::VisitFields(FieldVisitor& v) {
  v.Field("Name", Name);
  v.Field("Type", Type);
  v.Field("Default", Default, Optional);
}

void AnimatorCondition::VisitFields(FieldVisitor& v) {
  v.Field("Parameter", Parameter);
  v.Field("Mode", Mode, Optional);
  v.Field("Threshold", Threshold, Optional);
}

// ToIndex is not visited; ResolveTransition works it out from To.
void AnimatorTransition::VisitFields(FieldVisitor& v) {
  v.Field("To", To);
  v.Field("Conditions", Conditions, Optional);
  v.Field("HasExitTime", HasExitTime, Optional);
  v.Field("ExitTime", ExitTime, Optional);
  v.Field("Duration", Duration, Optional);
  v.Field("CanTransitionToSelf", CanTransitionToSelf, Optional);
}

void AnimationEvent::VisitFields(FieldVisitor& v) {
  v.Field("Name", Name);
  v.Field("Time", Time);
}

// Hash and SpeedParameterIndex are not visited; ResolveLayer fills them in from Name and
// SpeedParameter.
void AnimatorState::VisitFields(FieldVisitor& v) {
  v.Field("Name", Name);
  v.Field("Length", Length, Optional);
  v.Field("Loop", Loop, Optional);
  v.Field("Speed", Speed, Optional);
  v.Field("SpeedParameter", SpeedParameter, Optional);
  v.Field("Events", Events, Optional);
  v.Field("Transitions", Transitions, Optional);
}

void AnimatorLayer::VisitFields(FieldVisitor& v) {
  v.Field("Name", Name, Optional);
  v.Field("DefaultState", DefaultState, Optional);
  v.Field("States", States);
  v.Field("AnyStateTransitions", AnyStateTransitions, Optional);
}

// Compares stored hashes, not names, so it finds a state only after the first loop of ResolveLayer
// has hashed it. The first match wins.
int AnimatorLayer::FindState(int hash) const {
  for (std::size_t i = 0; i < States.size(); ++i) {
    if (States[i].Hash == hash) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::VisitFields(FieldVisitor& v) {
  Asset::VisitFields(v);
  v.Field("Parameters", Parameters, Optional);
  v.Field("Layers", Layers);
}

std::string_view AnimatorController::GetTypeName() const { return TypeName<AnimatorController>(); }

// Relies on the hashes that OnAfterLoad sets before it resolves any layer; the returned index is
// what conditions and speed parameters keep.
int AnimatorController::FindParameter(int hash) const {
  for (std::size_t i = 0; i < Parameters.size(); ++i) {
    if (Parameters[i].Hash == hash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (std::size_t i = 0; i < Layers.size(); ++i) {
    if (Layers[i].Name == name) return static_cast<int>(i);
  }
  return -1;
}

// Parameters are hashed before the layers are resolved, because conditions and speed parameters
// look them up by hash. Calling it again after an edit is possible: each derived hash and index is
// overwritten. Reordering Parameters or States without another call leaves stored indices pointing
// at the wrong entries.
void AnimatorController::OnAfterLoad() {
  std::set<std::string, std::less<>> seen;
  for (std::size_t i = 0; i < Parameters.size(); ++i) {
    AnimatorParameter& parameter = Parameters[i];
    const std::string where = Child("/fields", "Parameters", i);
    if (parameter.Name.empty()) Fail(where + "/Name", "a parameter name");
    if (!seen.insert(parameter.Name).second)
      Fail(where + "/Name", fmt::format("a parameter name used once, got \"{}\" again", parameter.Name));
    parameter.Hash = HashName(parameter.Name);
  }
  if (Layers.empty()) Fail("/fields/Layers", "at least one layer");
  for (std::size_t i = 0; i < Layers.size(); ++i) ResolveLayer(i);
}

// Works in two passes. The first checks and hashes each state, the second resolves transitions,
// since a transition may lead to a state further down the list. In a single pass, one from state 0
// to state 2 would search before state 2 had its hash.
void AnimatorController::ResolveLayer(std::size_t index) {
  AnimatorLayer& layer = Layers[index];
  const std::string where = Child("/fields", "Layers", index);
  if (layer.States.empty()) Fail(where + "/States", "at least one state");

  // Made anew for each layer, so two layers may use the same state name.
  std::set<std::string, std::less<>> seen;
  for (std::size_t s = 0; s < layer.States.size(); ++s) {
    AnimatorState& state = layer.States[s];
    const std::string at = Child(where, "States", s);
    if (state.Name.empty()) Fail(at + "/Name", "a state name");
    if (!seen.insert(state.Name).second)
      Fail(at + "/Name", fmt::format("a state name used once in the layer, got \"{}\" again", state.Name));
    // Written as a negated comparison so that NaN, for which every ordered comparison is false, is
    // rejected along with 0 and negative lengths.
    if (!(state.Length > 0.0f)) Fail(at + "/Length", fmt::format("a clip length above 0, got {}", state.Length));
    state.Hash = HashName(state.Name);
    // Times are checked before the sort: a NaN would break the ordering the sort depends on, and
    // the index in the error still matches the order in the content.
    for (std::size_t e = 0; e < state.Events.size(); ++e) {
      const float time = state.Events[e].Time;
      if (!(time >= 0.0f && time <= 1.0f))
        Fail(Child(at, "Events", e) + "/Time", fmt::format("a normalised time in 0..1, got {}", time));
    }
    // Events of one cycle fire in time order.
    std::stable_sort(state.Events.begin(), state.Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
  }

  for (AnimatorState& state : layer.States) {
    // The state's index is its distance from the start of the vector, which holds because States
    // is not resized during the loop.
    const std::string at = Child(where, "States", static_cast<std::size_t>(&state - layer.States.data()));
    // Cleared first, so that resolving again after SpeedParameter was emptied does not keep the
    // old index.
    state.SpeedParameterIndex = -1;
    if (!state.SpeedParameter.empty()) {
      const int found = FindParameter(HashName(state.SpeedParameter));
      // The test for a missing parameter comes first, so -1 is never cast and used as an index.
      if (found < 0 || Parameters[static_cast<std::size_t>(found)].Type != AnimatorParameterType::Float)
        Fail(at + "/SpeedParameter", fmt::format("a float parameter, got \"{}\"", state.SpeedParameter));
      state.SpeedParameterIndex = found;
    }
    for (std::size_t t = 0; t < state.Transitions.size(); ++t)
      ResolveTransition(index, state.Transitions[t], Child(at, "Transitions", t), false);
  }
  for (std::size_t t = 0; t < layer.AnyStateTransitions.size(); ++t)
    ResolveTransition(index, layer.AnyStateTransitions[t], Child(where, "AnyStateTransitions", t), true);

  // With no default named, the first state is used; it exists because an empty layer was rejected
  // above.
  layer.DefaultIndex = 0;
  if (!layer.DefaultState.empty()) {
    layer.DefaultIndex = layer.FindState(HashName(layer.DefaultState));
    if (layer.DefaultIndex < 0)
      Fail(where + "/DefaultState", fmt::format("a state of the layer, got \"{}\"", layer.DefaultState));
  }
}

void AnimatorController::ResolveTransition(std::size_t layer, AnimatorTransition& transition,
                                           const std::string& where, bool anyState) {
  // Only the transition's own layer is searched, so a transition cannot lead into another layer.
  transition.ToIndex = Layers[layer].FindState(HashName(transition.To));
  if (transition.ToIndex < 0) Fail(where + "/To", fmt::format("a state of the layer, got \"{}\"", transition.To));
  if (anyState && transition.HasExitTime)
    Fail(where + "/HasExitTime", "no exit time on an any-state transition (it has no source clip)");
  // An any-state transition always needs a condition, as the check above has already ruled out an
  // exit time for it.
  if (transition.Conditions.empty() && !transition.HasExitTime)
    Fail(where + "/Conditions", "at least one condition, or an exit time");
  // There is no upper limit: 2.5 means halfway through the third loop. Negative values and NaN are
  // rejected, and ExitTime goes unchecked when HasExitTime is off.
  if (transition.HasExitTime && !(transition.ExitTime >= 0.0f))
    Fail(where + "/ExitTime", fmt::format("an exit time of 0 or more, got {}", transition.ExitTime));
  for (std::size_t c = 0; c < transition.Conditions.size(); ++c)
    ResolveCondition(transition.Conditions[c], Child(where, "Conditions", c));
}

void AnimatorController::ResolveCondition(AnimatorCondition& condition, const std::string& where) {
  condition.ParameterIndex = FindParameter(HashName(condition.Parameter));
  if (condition.ParameterIndex < 0)
    Fail(where + "/Parameter", fmt::format("a parameter of the controller, got \"{}\"", condition.Parameter));
  const AnimatorParameterType type = Parameters[static_cast<std::size_t>(condition.ParameterIndex)].Type;
  // For example, Greater on a Bool parameter fails here, while Greater on an Int passes.
  if (!ModeFits(condition.Mode, type))
    Fail(where + "/Mode", fmt::format("a condition mode that fits the {} parameter \"{}\"", KindName(type),
                                      condition.Parameter));
}

// Never returns, which lets callers use an index right after checking it. The first problem ends
// the whole resolve, leaving later entries unresolved. The expected text says what should have
// stood at the path, usually followed by what was found.
void AnimatorController::Fail(const std::string& where, const std::string& expected) const {
  throw Content::ContentError(fmt::format("animator controller \"{}\"", GetName()), where, expected);
}

}  // namespace Engine::Anim
