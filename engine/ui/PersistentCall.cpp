// Editor-bound listeners: reading them against the method registry, and calling them.
#include "engine/ui/PersistentCall.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Methods.h"

namespace Engine::UI {

namespace {

constexpr EnumValue ModeNames[] = {{"Void", 0}, {"Static", 1}, {"Dynamic", 2}};

bool Usable(const MethodInfo& method, CallMode mode, std::type_index eventParams) {
  switch (mode) {
    case CallMode::Void:
      return method.Arity == 0;
    case CallMode::Static:
      return method.Argument != ArgumentKind::None;
    case CallMode::Dynamic:
      return method.Arity > 0 && method.Params == eventParams;
  }
  return false;
}

bool UsableAtAll(const MethodInfo& method, std::type_index eventParams) {
  return Usable(method, CallMode::Void, eventParams) || Usable(method, CallMode::Static, eventParams) ||
         Usable(method, CallMode::Dynamic, eventParams);
}

template <class Fits>
const MethodInfo* FindMethod(const Object& target, std::string_view name, Fits&& fits) {
  const auto& all = Methods::Registered();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (it->Name == name && it->Accepts(target) && fits(*it)) return &*it;
  }
  return nullptr;
}

// A method a listener may pick, with the object it would be called on.
struct Candidate {
  Object* Target;
  const MethodInfo* Method;
};

// The methods the event can call on `target`, under names not taken yet; among registrations of
// one name, the latest that accepts the target.
void AddCandidates(Object& target, std::type_index eventParams, std::vector<Candidate>& out) {
  const std::size_t first = out.size();
  for (const MethodInfo& method : Methods::Registered()) {
    if (!method.Accepts(target) || !UsableAtAll(method, eventParams)) continue;
    const auto same = std::find_if(out.begin(), out.end(), [&](const Candidate& c) { return c.Method->Name == method.Name; });
    if (same == out.end()) {
      out.push_back({&target, &method});
    } else if (static_cast<std::size_t>(same - out.begin()) >= first) {
      same->Method = &method;
    }
  }
}

template <class T>
void CallStatic(const MethodInfo& method, Object& target, const T& value) {
  const std::tuple<const T&> args(value);
  method.Call(target, &args);
}

}  // namespace

void PersistentCall::Visit(FieldVisitor& v, std::type_index eventParams) {
  v.Field("target", _target);
  Object* target = _target.GetObject();
  if (target == nullptr) {
    // Nothing to check the method against; the call is skipped when the event fires.
    v.Field("method", _method);
    return;
  }
  // The method is read as a choice among the target's methods, so that a wrong name is reported
  // with the names that would do. An object's choices go on with its components' methods, as
  // an editor lists them; picking one of those makes the component the target.
  std::vector<Candidate> candidates;
  AddCandidates(*target, eventParams, candidates);
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    for (const auto& component : object->GetComponentList()) AddCandidates(*component, eventParams, candidates);
  }
  std::vector<EnumValue> choices;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    choices.push_back({candidates[i].Method->Name, static_cast<int>(i)});
  }
  const std::string none = fmt::format("a method registered for {} that this event can call",
                                       Content::Registry::DisplayName(*target));
  if (choices.empty()) choices.push_back({none, -1});
  int index = -1;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].Method->Name == _method && index < 0) index = static_cast<int>(i);
  }
  v.Enum("method", index, choices.data(), choices.size(), Required);
  if (index < 0 || static_cast<std::size_t>(index) >= candidates.size()) return;
  const Candidate& chosen = candidates[static_cast<std::size_t>(index)];
  _target = chosen.Target;
  _method = chosen.Method->Name;
  VisitMode(v, *chosen.Method, eventParams);
}

void PersistentCall::VisitMode(FieldVisitor& v, const MethodInfo& method, std::type_index eventParams) {
  std::array<EnumValue, 3> modes{};
  std::size_t count = 0;
  for (const EnumValue& mode : ModeNames) {
    if (Usable(method, static_cast<CallMode>(mode.Value), eventParams)) modes[count++] = mode;
  }
  const int kind = static_cast<int>(method.Argument);
  int mode = static_cast<int>(_mode);
  if (v.Enum("mode", mode, modes.data(), count, Optional)) {
    _mode = static_cast<CallMode>(mode);
    if (_mode == CallMode::Static) VisitArgument(v, kind, Required);
    return;
  }
  // No mode given: the method and the presence of an argument decide.
  const bool canDynamic = Usable(method, CallMode::Dynamic, eventParams);
  if (method.Arity == 0) {
    _mode = CallMode::Void;
  } else if (method.Argument != ArgumentKind::None &&
             VisitArgument(v, kind, canDynamic ? Optional : Required)) {
    _mode = CallMode::Static;
  } else {
    _mode = CallMode::Dynamic;
  }
}

bool PersistentCall::VisitArgument(FieldVisitor& v, int kind, int flags) {
  // Starts from the value held, so that a visitor that only walks the fields changes nothing.
  const auto visit = [&](auto value) {
    using T = decltype(value);
    if (const T* held = std::get_if<T>(&_argument)) value = *held;
    if (!v.Field("argument", value, flags)) return false;
    _argument.emplace<T>(std::move(value));
    return true;
  };
  switch (static_cast<ArgumentKind>(kind)) {
    case ArgumentKind::Bool:
      return visit(false);
    case ArgumentKind::Int:
      return visit(0);
    case ArgumentKind::Float:
      return visit(0.0f);
    case ArgumentKind::String:
      return visit(std::string{});
    case ArgumentKind::None:
      break;
  }
  return false;
}

void PersistentCall::Invoke(std::type_index eventParams, const void* eventArgs) const {
  Object* target = _target.GetObject();
  if (target == nullptr) return;
  const auto fits = [&](const MethodInfo& method) {
    if (!Usable(method, _mode, eventParams)) return false;
    return _mode != CallMode::Static || static_cast<std::size_t>(method.Argument) == _argument.index();
  };
  const MethodInfo* method = FindMethod(*target, _method, fits);
  if (method == nullptr) {
    Log::Warning(fmt::format("Event listener skipped: '{}' has no method \"{}\" that the event can call",
                             target->GetName(), _method));
    return;
  }
  switch (_mode) {
    case CallMode::Void: {
      const std::tuple<> none;
      method->Call(*target, &none);
      break;
    }
    case CallMode::Static:
      std::visit(
          [&](const auto& value) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
              CallStatic(*method, *target, value);
            }
          },
          _argument);
      break;
    case CallMode::Dynamic:
      method->Call(*target, eventArgs);
      break;
  }
}

}  // namespace Engine::UI
