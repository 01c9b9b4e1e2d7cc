// The methods that editor-bound event listeners may call, by name and target type. C++ cannot
// call a method by its name, so every method that content binds to an event is registered once,
// like the content types, before the content loads:
//
//   Methods::Register<Engine::GameObject>("SetActive", &Engine::GameObject::SetActive);
//   Methods::Register<Modules::QX::Screens::BarrelShopUI>("OnShow", &BarrelShopUI::OnShow);
//   Methods::Register<Panel>("Fill", [](Panel& panel, float share) { panel.SetFill(share); });
//
// A method takes no argument, one argument that content can give (bool, int, float or string),
// or exactly the arguments of the events it is bound to. Registering a name again for the same
// type replaces the method; where registrations for several types accept a target (a base and a
// derived type), the latest registered wins.
#pragma once

#include <concepts>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"

namespace Engine::UI {

// The argument a method can take from content, if any.
enum class ArgumentKind { None, Bool, Int, Float, String };

struct MethodInfo {
  std::string Name;
  std::type_index Owner = typeid(void);   // the type it was registered for
  std::type_index Params = typeid(void);  // typeid(std::tuple<P...>), P without const and references
  std::size_t Arity = 0;
  ArgumentKind Argument = ArgumentKind::None;
  bool (*Accepts)(const Object&) = nullptr;
  // Calls the method on a target that it Accepts; `args` points to a std::tuple<const P&...>.
  std::function<void(Object&, const void*)> Call;
};

namespace Methods {

namespace Detail {

template <class P>
constexpr ArgumentKind KindOf() {
  if constexpr (std::is_same_v<P, bool>) return ArgumentKind::Bool;
  if constexpr (std::is_same_v<P, int>) return ArgumentKind::Int;
  if constexpr (std::is_same_v<P, float>) return ArgumentKind::Float;
  if constexpr (std::is_same_v<P, std::string>) return ArgumentKind::String;
  return ArgumentKind::None;
}

template <class... P>
constexpr ArgumentKind ArgumentOf() {
  if constexpr (sizeof...(P) == 1) {
    return KindOf<P...>();
  } else {
    return ArgumentKind::None;
  }
}

void AddMethod(MethodInfo info);

// P are plain types; `call` is invoked as call(T&, const P&...).
template <class T, class... P, class Fn>
void Add(std::string name, Fn call) {
  static_assert(std::derived_from<T, Object>, "methods are registered for engine object types");
  MethodInfo info;
  info.Name = std::move(name);
  info.Owner = typeid(T);
  info.Params = typeid(std::tuple<P...>);
  info.Arity = sizeof...(P);
  info.Argument = ArgumentOf<P...>();
  info.Accepts = [](const Object& target) { return dynamic_cast<const T*>(&target) != nullptr; };
  info.Call = [call = std::move(call)](Object& target, const void* args) {
    const auto& refs = *static_cast<const std::tuple<const P&...>*>(args);
    std::apply([&](const P&... a) { call(static_cast<T&>(target), a...); }, refs);
  };
  AddMethod(std::move(info));
}

// The parameters of a callable taking (Target&, P...), without the target.
template <class F>
struct CallableParams : CallableParams<decltype(&F::operator())> {};
template <class L, class R, class Target, class... P>
struct CallableParams<R (L::*)(Target, P...) const> {
  using Type = std::tuple<std::remove_cvref_t<P>...>;
};
template <class L, class R, class Target, class... P>
struct CallableParams<R (L::*)(Target, P...)> {
  using Type = std::tuple<std::remove_cvref_t<P>...>;
};
template <class R, class Target, class... P>
struct CallableParams<R (*)(Target, P...)> {
  using Type = std::tuple<std::remove_cvref_t<P>...>;
};

template <class T, class F, class... P>
void AddCallable(std::string name, F fn, std::type_identity<std::tuple<P...>>) {
  Add<T, P...>(std::move(name), [fn = std::move(fn)](T& target, const P&... a) { fn(target, a...); });
}

}  // namespace Detail

template <class T, class C, class R, class... P>
void Register(std::string name, R (C::*method)(P...)) {
  static_assert(std::derived_from<T, C>, "the method must belong to the target type or a base of it");
  Detail::Add<T, std::remove_cvref_t<P>...>(
      std::move(name), [method](T& target, const std::remove_cvref_t<P>&... a) { (target.*method)(a...); });
}

template <class T, class C, class R, class... P>
void Register(std::string name, R (C::*method)(P...) const) {
  static_assert(std::derived_from<T, C>, "the method must belong to the target type or a base of it");
  Detail::Add<T, std::remove_cvref_t<P>...>(
      std::move(name), [method](T& target, const std::remove_cvref_t<P>&... a) { (target.*method)(a...); });
}

// A function or lambda taking (T&, P...).
template <class T, class F>
  requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
void Register(std::string name, F fn) {
  using Decayed = std::decay_t<F>;
  Detail::AddCallable<T>(std::move(name), Decayed(std::move(fn)),
                         std::type_identity<typename Detail::CallableParams<Decayed>::Type>{});
}

// Every registration, oldest first.
const std::deque<MethodInfo>& Registered();

// The engine's own: GameObject "SetActive" (bool) and Behaviour "enabled" (bool).
void RegisterBuiltIns();

}  // namespace Methods

}  // namespace Engine::UI
