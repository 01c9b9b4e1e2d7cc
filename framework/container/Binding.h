// One object bound in a container: a type-erased pointer that may share ownership, the engine
// object's id when it is one (a destroyed engine object then reads as bound to nothing rather
// than dangling), and how to inject its fields by its run-time type.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/container/Inject.h"

namespace Modules::Container {

struct Binding {
  std::shared_ptr<void> Object;
  Engine::ObjectId EngineId;
  void (*InjectFields)(void* object, IContainer& container) = nullptr;

  // The bound pointer, or null when nothing is bound or the engine object is gone.
  void* Get() const {
    if (EngineId.Index != 0 && Engine::ResolveObject(EngineId) == nullptr) return nullptr;
    return Object.get();
  }

  // Owned (or shared) when `object` owns; a raw pointer is wrapped without ownership.
  template <class T>
  static Binding Of(std::shared_ptr<T> object) {
    Binding binding;
    if constexpr (std::derived_from<T, Engine::Object>) {
      if (object) binding.EngineId = object->GetId();
    }
    if constexpr (std::derived_from<T, IInjectable>) {
      binding.InjectFields = [](void* raw, IContainer& container) {
        FieldInjector injector(container);
        static_cast<IInjectable*>(static_cast<T*>(raw))->InjectFields(injector);
      };
    }
    binding.Object = std::move(object);
    return binding;
  }

  template <class T>
  static Binding Unowned(T* object) {
    return Of(std::shared_ptr<T>(std::shared_ptr<void>(), object));
  }
};

}  // namespace Modules::Container
