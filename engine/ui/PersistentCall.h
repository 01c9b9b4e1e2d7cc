// One editor-bound listener of an event: a target (an object, or one of its components), the
// name of a method registered for the target's type (Methods.h), and how it is called:
//   "Void"     without arguments,
//   "Static"   with the "argument" that content gives (bool, int, float or string),
//   "Dynamic"  with the event's own arguments.
// Content rarely needs "mode": without it, a method without parameters is called bare, one
// given an "argument" statically, and one that takes the event's arguments dynamically.
//
//   "onClick": [
//     {"target": {"object": "Screen/Panel"}, "method": "SetActive", "argument": false},
//     {"target": {"object": "Screen", "component": "Modules.QX.Screens.BarrelShopUI"}, "method": "OnShow"}
//   ]
//
// Reading checks the call against the registry, so a misspelt method, an argument of the wrong
// type or a missing one is a content error naming the field. A target that is gone when the
// event fires is skipped.
#pragma once

#include <string>
#include <typeindex>
#include <variant>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine::UI {

struct MethodInfo;

enum class CallMode { Void = 0, Static = 1, Dynamic = 2 };

// The alternatives follow ArgumentKind: None, Bool, Int, Float, String.
using StaticArgument = std::variant<std::monostate, bool, int, float, std::string>;

class PersistentCall {
 public:
  Object* GetTarget() const { return _target.Get(); }
  const std::string& GetMethod() const { return _method; }
  CallMode GetMode() const { return _mode; }
  const StaticArgument& GetArgument() const { return _argument; }

  // Reads or walks the call; `eventParams` is typeid(std::tuple<Args...>) of the event.
  void Visit(FieldVisitor& visitor, std::type_index eventParams);
  // `eventArgs` points to the event's std::tuple<const Args&...>.
  void Invoke(std::type_index eventParams, const void* eventArgs) const;

 private:
  void VisitMode(FieldVisitor& visitor, const MethodInfo& method, std::type_index eventParams);
  bool VisitArgument(FieldVisitor& visitor, int kind, int flags);

  Ref<Object> _target;
  std::string _method;
  CallMode _mode = CallMode::Void;
  StaticArgument _argument;
};

}  // namespace Engine::UI
