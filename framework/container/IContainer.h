// The container contract: bind one object per type, look types up along a chain of parent
// containers, inject bound objects' fields, and run initialisables once. The typed operations
// are thin templates over type-erased virtual ones, so every container shares them.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "framework/container/Binding.h"
#include "framework/container/IInitializable.h"
#include "framework/container/IInstaller.h"
#include "framework/container/Inject.h"
#include "framework/container/InjectorException.h"
#include "framework/container/TypeKey.h"

namespace Modules::Container {

class IContainer {
 public:
  virtual ~IContainer() = default;

  virtual void Install() = 0;
  virtual void Init() = 0;

  // The object bound under T here or up the chain (null when bound to nothing); throws
  // InjectorException when no container of the chain binds T.
  template <class T>
  T* Component() {
    return static_cast<T*>(Component(TypeKey::Of<T>()));
  }
  virtual void* Component(const TypeKey& type) = 0;

  // Binds under the type the caller names, not the object's run-time type. A shared pointer
  // keeps the object alive as long as the binding; a raw pointer is not owned.
  template <class T>
  void Bind(std::shared_ptr<T> component) {
    Bind(TypeKey::Of<T>(), Binding::Of<T>(std::move(component)));
  }
  template <class T>
  void Bind(T* component) {
    Bind(TypeKey::Of<T>(), Binding::Unowned<T>(component));
  }
  template <class T>
  void Bind(std::nullptr_t) {
    Bind(TypeKey::Of<T>(), Binding{});
  }
  virtual void Bind(const TypeKey& type, Binding binding) = 0;

  // Fills the injectable fields that the object's run-time type lists.
  virtual void Inject(IInjectable& object) = 0;
  // Fills only the fields that T lists (T must be named: Inject<Foo>(foo)).
  template <class T>
  void Inject(std::type_identity_t<T>& object) {
    FieldInjector injector(*this);
    object.T::InjectFields(injector);
  }

  virtual void RegisterInitializable(IInitializable& initializable) = 0;
  virtual void SetTopContainer(IContainer* container) = 0;

  // True when this container binds T (even to nothing: then `component` is null) without
  // asking the parent; otherwise the parent's answer; false and null at the top.
  template <class T>
  bool SafeGetComponent(T*& component) {
    void* raw = nullptr;
    const bool found = SafeGetComponent(TypeKey::Of<T>(), raw);
    component = static_cast<T*>(raw);
    return found;
  }
  virtual bool SafeGetComponent(const TypeKey& type, void*& component) = 0;
};

template <class T>
void FieldInjector::Inject(T*& field) {
  field = _container.Component<T>();
}

}  // namespace Modules::Container
