// A container on a scene object: it wraps a plain Container made when it installs, fills it
// from the installers and self-binding objects set in the editor, and initialises it when its
// object awakens. Its parent is the scene container unless a custom one is set.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/container/AMonoInstaller.h"
#include "framework/container/ASOInstaller.h"
#include "framework/container/IContainer.h"

namespace Modules::Container {

class MonoContainer : public Engine::CloneComponent<MonoContainer>, public IContainer {
 public:
  MonoContainer() = default;
  // A copy takes the editor fields only: it installs on its own when it awakens.
  MonoContainer(const MonoContainer& other);
  MonoContainer& operator=(const MonoContainer&) = delete;
  ~MonoContainer() override;

  using IContainer::Bind;
  using IContainer::Component;
  using IContainer::Inject;
  using IContainer::SafeGetComponent;

  // The awakening step: install once, then initialise the wrapped container.
  void Awake() override;
  // The common install; does nothing once installed.
  void Install() override;
  void Init() override;
  void* Component(const TypeKey& type) override;
  void Bind(const TypeKey& type, Binding binding) override;
  void Inject(IInjectable& object) override;
  void RegisterInitializable(IInitializable& initializable) override;
  void SetTopContainer(IContainer* container) override;
  bool SafeGetComponent(const TypeKey& type, void*& component) override;

  void VisitFields(Engine::FieldVisitor& visitor) override;

  std::vector<Engine::Ref<AMonoInstaller>>& MonoInstallers() { return _monoInstallers; }
  std::vector<Engine::Ref<Engine::Behaviour>>& MonoComponents() { return _monoComponents; }
  std::vector<Engine::Ref<ASOInstaller>>& SoInstallers() { return _soInstallers; }
  std::vector<Engine::Ref<Engine::Asset>>& SoComponents() { return _soComponents; }
  bool UseCustomTopContainer() const { return _useCustomTopContainer; }
  // The editor's custom parent: set (with the flag) before the container installs.
  void SetCustomTopContainer(MonoContainer* topContainer);
  bool IsInstalled() const { return _installed; }

 protected:
  // The wrapped container, with the parent this kind of container takes at install time.
  virtual std::unique_ptr<IContainer> CreateContainer();
  MonoContainer* CustomTopContainer() const { return _topContainer.Get(); }

 private:
  // The wrapped container, or null (reported) when an operation comes before the install.
  IContainer* Wrapped(std::string_view operation) const;

  std::vector<Engine::Ref<AMonoInstaller>> _monoInstallers;
  std::vector<Engine::Ref<Engine::Behaviour>> _monoComponents;
  std::vector<Engine::Ref<ASOInstaller>> _soInstallers;
  std::vector<Engine::Ref<Engine::Asset>> _soComponents;
  bool _useCustomTopContainer = false;
  Engine::Ref<MonoContainer> _topContainer;
  std::unique_ptr<IContainer> _container;
  bool _installed = false;
};

}  // namespace Modules::Container

LF_TYPE_NAME(Modules::Container::MonoContainer, "Modules.Container.MonoContainer");
