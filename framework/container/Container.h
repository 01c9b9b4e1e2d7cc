// The plain container: bindings in the order each type was first bound, its own installers,
// initialisables in registration order, and an optional parent that lookups fall back to.
#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/container/IContainer.h"

namespace Modules::Container {

class Container final : public IContainer {
 public:
  Container() = default;
  explicit Container(std::vector<IInstaller*> installers);
  explicit Container(IContainer* topContainer);

  using IContainer::Bind;
  using IContainer::Component;
  using IContainer::Inject;
  using IContainer::SafeGetComponent;

  void Install() override;
  void Init() override;
  void* Component(const TypeKey& type) override;
  void Bind(const TypeKey& type, Binding binding) override;
  void Inject(IInjectable& object) override;
  void RegisterInitializable(IInitializable& initializable) override;
  void SetTopContainer(IContainer* container) override;
  bool SafeGetComponent(const TypeKey& type, void*& component) override;

  bool IsInstalled() const { return _installed; }
  bool IsInitialized() const { return _initialized; }

 private:
  struct Entry {
    std::type_index Type;
    Binding Bound;
  };

  const Entry* Find(std::type_index type) const;
  // The parent, or null when there is none or it was an engine object that is gone.
  IContainer* TopContainer() const;

  std::vector<Entry> _components;
  std::vector<IInstaller*> _installers;
  std::vector<IInitializable*> _initializables;
  bool _installed = false;
  bool _initialized = false;
  IContainer* _topContainer = nullptr;
  Engine::ObjectId _topOwner;  // set when the parent is an engine object (a scene container)
};

}  // namespace Modules::Container
