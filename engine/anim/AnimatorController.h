// An animator controller: the content-made state machine that animators run. It holds the
// parameters (with their defaults), and layers of states; each state stands for one clip (its
// length in seconds at speed 1, whether it loops, its named events at normalised times) with a
// speed, optionally multiplied by a float parameter, and transitions to other states on
// conditions, after an exit time, or both. Any-state transitions of a layer are tried before the
// current state's own. The file format is in engine/anim/README.md.
//
// Names are resolved once, after loading (OnAfterLoad): a transition to an unknown state, a
// condition on an unknown parameter or one that does not fit the parameter's kind is broken
// content and raises a ContentError naming the controller and the field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Engine::Anim {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

}  // namespace Engine::Anim

template <>
struct Engine::EnumNames<Engine::Anim::AnimatorParameterType> {
  static constexpr EnumValue Values[] = {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}};
};
template <>
struct Engine::EnumNames<Engine::Anim::AnimatorConditionMode> {
  static constexpr EnumValue Values[] = {{"If", 0},   {"IfNot", 1},  {"Greater", 2},
                                         {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}};
};

namespace Engine::Anim {

struct AnimatorParameter {
  std::string Name;
  AnimatorParameterType Type = AnimatorParameterType::Float;
  float Default = 0.0f;  // a bool or trigger is set when non-zero; an int is rounded
  int Hash = 0;          // derived from Name

  void VisitFields(FieldVisitor& v);
};

struct AnimatorCondition {
  std::string Parameter;
  AnimatorConditionMode Mode = AnimatorConditionMode::If;
  float Threshold = 0.0f;
  int ParameterIndex = -1;  // derived

  void VisitFields(FieldVisitor& v);
};

// Transitions are instant: Duration is kept from content, but the destination state takes over
// at once, since nothing here blends poses (events of both states would otherwise overlap).
struct AnimatorTransition {
  std::string To;
  std::vector<AnimatorCondition> Conditions;
  bool HasExitTime = false;
  float ExitTime = 1.0f;  // normalised time of the source state; below 1 on a loop: every cycle
  float Duration = 0.0f;
  bool CanTransitionToSelf = false;  // any-state transitions only
  int ToIndex = -1;                  // derived

  void VisitFields(FieldVisitor& v);
};

struct AnimationEvent {
  std::string Name;
  float Time = 0.0f;  // normalised time of the clip, 0..1

  void VisitFields(FieldVisitor& v);
};

struct AnimatorState {
  std::string Name;
  float Length = 1.0f;  // seconds of the clip at speed 1
  bool Loop = false;
  float Speed = 1.0f;
  std::string SpeedParameter;  // a float parameter multiplying Speed; empty for none
  std::vector<AnimationEvent> Events;
  std::vector<AnimatorTransition> Transitions;
  int Hash = 0;                  // derived from Name
  int SpeedParameterIndex = -1;  // derived

  void VisitFields(FieldVisitor& v);
};

struct AnimatorLayer {
  std::string Name;
  std::string DefaultState;  // empty: the first state
  std::vector<AnimatorState> States;
  std::vector<AnimatorTransition> AnyStateTransitions;
  int DefaultIndex = 0;  // derived

  void VisitFields(FieldVisitor& v);
  int FindState(int hash) const;  // -1 when absent
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> Parameters;
  std::vector<AnimatorLayer> Layers;

  void VisitFields(FieldVisitor& v) override;
  std::string_view GetTypeName() const override;
  // Resolves names to indices and sorts events by time; throws ContentError on broken content.
  // Code that builds a controller by hand calls it too.
  void OnAfterLoad() override;

  int FindParameter(int hash) const;  // -1 when absent
  int FindLayer(std::string_view name) const;

 private:
  void ResolveLayer(std::size_t index);
  void ResolveTransition(std::size_t layer, AnimatorTransition& transition, const std::string& where,
                         bool anyState);
  void ResolveCondition(AnimatorCondition& condition, const std::string& where);
  [[noreturn]] void Fail(const std::string& where, const std::string& expected) const;
};

}  // namespace Engine::Anim

LF_TYPE_NAME(Engine::Anim::AnimatorController, "Engine.AnimatorController");
