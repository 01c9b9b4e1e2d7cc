// Install and awakening steps of scene-object containers; every other operation passes to the
// wrapped container.
#include "framework/container/MonoContainer.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/container/Container.h"
#include "framework/container/RegisterComponents.h"
#include "framework/container/SceneContainer.h"

namespace Modules::Container {

// Holds the editor's lists and a wrapped container that exists only from Install onwards. Awake,
// or an earlier explicit call, runs Install, which creates the wrapped container, binds the scene
// object, runs the installers and registers the listed components; initialising follows. Before
// that, the forwarding operations have no target: Component throws, SafeGetComponent answers
// false, and the others log an error and do nothing.
MonoContainer::MonoContainer(const MonoContainer& other)
    : Engine::CloneComponent<MonoContainer>(other),
      IContainer(other),
      _monoInstallers(other._monoInstallers),
      _monoComponents(other._monoComponents),
      _soInstallers(other._soInstallers),
      _soComponents(other._soComponents),
      _useCustomTopContainer(other._useCustomTopContainer),
      _topContainer(other._topContainer) {}

MonoContainer::~MonoContainer() = default;

void MonoContainer::Awake() {
  // Install is virtual, so this check also keeps the extra steps of an override from running again
  // after an earlier install.
  if (!_installed) Install();
  if (_container) _container->Init();
}

void MonoContainer::Install() {
  if (_installed) return;
  // Comes first because the Bind calls below, and those of the installers, are forwarded to this
  // object. If a later step throws, the next Install replaces it and starts over without the
  // earlier bindings.
  _container = CreateContainer();
  if (Engine::GameObject* self = GetGameObject()) Bind<Engine::GameObject>(self);
  for (std::size_t i = 0; i < _monoInstallers.size(); ++i) {
    if (AMonoInstaller* installer = _monoInstallers[i].Get()) {
      // Installers receive this scene container, not the wrapped one, and their bindings arrive
      // through its forwarding Bind.
      installer->Install(*this);
    } else {
      Engine::Log::Error(fmt::format("Container: entry {} of _monoInstallers is empty; skipped", i));
    }
  }
  for (std::size_t i = 0; i < _soInstallers.size(); ++i) {
    if (ASOInstaller* installer = _soInstallers[i].Get()) {
      installer->Install(*this);
    } else {
      Engine::Log::Error(fmt::format("Container: entry {} of _soInstallers is empty; skipped", i));
    }
  }
  // Listed components follow the installers, so if both bind one type, the component's binding
  // replaces the installer's.
  RegisterComponents(*this, _monoComponents, "_monoComponents");
  RegisterComponents(*this, _soComponents, "_soComponents");
  // A plain Container made from a parent has no installers of its own, so for it this call just
  // sets its installed flag.
  _container->Install();
  _installed = true;
}

void MonoContainer::Init() {
  if (!_installed) Install();
  // The wrapped container has its own initialised flag, so calling this after Awake does not
  // inject the objects a second time.
  _container->Init();
}

std::unique_ptr<IContainer> MonoContainer::CreateContainer() {
  // The parent is picked once, at install time. With the flag set and _topContainer empty it is
  // null, with no fallback to the scene container, so lookups end here.
  IContainer* parent = _useCustomTopContainer ? static_cast<IContainer*>(_topContainer.Get())
                                              : static_cast<IContainer*>(SceneContainer::Instance());
  return std::make_unique<Container>(parent);
}

IContainer* MonoContainer::Wrapped(std::string_view operation) const {
  if (!_container) {
    Engine::Log::Error(fmt::format("Container: {} before the container installed; ignored", operation));
  }
  return _container.get();
}

void* MonoContainer::Component(const TypeKey& type) {
  // Before the install nothing is bound and there is no parent yet.
  if (!_container) throw InjectorException(type.Name);
  return _container->Component(type);
}

void MonoContainer::Bind(const TypeKey& type, Binding binding) {
  if (IContainer* c = Wrapped("Bind")) c->Bind(type, std::move(binding));
}

void MonoContainer::Inject(IInjectable& object) {
  if (IContainer* c = Wrapped("Inject")) c->Inject(object);
}

void MonoContainer::RegisterInitializable(IInitializable& initializable) {
  if (IContainer* c = Wrapped("RegisterInitializable")) c->RegisterInitializable(initializable);
}

void MonoContainer::SetTopContainer(IContainer* container) {
  if (IContainer* c = Wrapped("SetTopContainer")) c->SetTopContainer(container);
}

bool MonoContainer::SafeGetComponent(const TypeKey& type, void*& component) {
  if (!_container) {
    component = nullptr;
    return false;
  }
  return _container->SafeGetComponent(type, component);
}

void MonoContainer::SetCustomTopContainer(MonoContainer* topContainer) {
  // CreateContainer reads both fields during the install, so a later call does not change the
  // parent in use. Passing null still sets the flag and so selects no parent.
  _useCustomTopContainer = true;
  _topContainer = topContainer;
}

void MonoContainer::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Behaviour::VisitFields(visitor);
  visitor.Field("_monoInstallers", _monoInstallers, Engine::Optional);
  visitor.Field("_monoComponents", _monoComponents, Engine::Optional);
  visitor.Field("_soInstallers", _soInstallers, Engine::Optional);
  visitor.Field("_soComponents", _soComponents, Engine::Optional);
  visitor.Field("_useCustomTopContainer", _useCustomTopContainer, Engine::Optional);
  visitor.Field("_topContainer", _topContainer, Engine::Optional);
}

}  // namespace Modules::Container
