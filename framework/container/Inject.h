// Field injection without reflection: a type that receives objects from a container lists its
// injectable fields once, in a fixed order, in InjectFields; the container fills each with what
// it binds for the field's type (throwing InjectorException for a type nothing binds).
//
//   void InjectFields(Modules::Container::FieldInjector& injector) override {
//     Base::InjectFields(injector);
//     injector.Inject(_wallets);   // WalletsFacade*
//     injector.Inject(_vibro);     // VibroSettings*
//   }
#pragma once

// FieldInjector::Inject is defined in IContainer.h, which includes this header.

namespace Modules::Container {

class IContainer;

class FieldInjector {
 public:
  explicit FieldInjector(IContainer& container) : _container(container) {}

  template <class T>
  void Inject(T*& field);

 private:
  IContainer& _container;
};

class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void InjectFields(FieldInjector& injector) = 0;
};

}  // namespace Modules::Container
