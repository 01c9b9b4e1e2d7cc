// Lookups, binding order and the install/init steps of the plain container.
#include "framework/container/Container.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace Modules::Container {

// Keeps bindings in a list searched linearly by type, and passes a lookup on to the parent when no
// entry matches. Install runs the installers, which add bindings; Init then injects the bound
// objects and afterwards runs the initialisables. Each of the two steps has its own flag, so a
// completed step is not repeated.
Container::Container(std::vector<IInstaller*> installers) : _installers(std::move(installers)) {}

Container::Container(IContainer* topContainer) { SetTopContainer(topContainer); }

void Container::Install() {
  if (_installed) return;
  for (IInstaller* installer : _installers) {
    if (installer != nullptr) installer->Install(*this);
  }
  // Set after the last installer returns: if one throws, the next Install runs them again from the
  // first.
  _installed = true;
}

void Container::Init() {
  if (!_installed) Install();
  if (_initialized) return;
  // By index: an injected object may look things up, and nothing here may invalidate it.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    const Binding& bound = _components[i].Bound;
    // Null when the type named at binding does not derive from IInjectable, even if the object
    // itself does.
    if (bound.InjectFields == nullptr) continue;
    if (void* object = bound.Get()) bound.InjectFields(object, *this);
  }
  // An object registered twice gets two Init calls.
  for (IInitializable* initializable : _initializables) initializable->Init();
  _initialized = true;
}

const Container::Entry* Container::Find(std::type_index type) const {
  const auto it = std::find_if(_components.begin(), _components.end(),
                               [&](const Entry& e) { return e.Type == type; });
  return it == _components.end() ? nullptr : &*it;
}

IContainer* Container::TopContainer() const {
  if (_topContainer == nullptr) return nullptr;
  // A scene container can be destroyed while this pointer still holds its address, so the id is
  // checked first.
  if (_topOwner.Index != 0 && Engine::ResolveObject(_topOwner) == nullptr) return nullptr;
  return _topContainer;
}

void* Container::Component(const TypeKey& type) {
  // An entry here hides the parent's, even when it is bound to nothing: the result is then null,
  // without a throw.
  if (const Entry* entry = Find(type.Index)) return entry->Bound.Get();
  if (IContainer* top = TopContainer()) return top->Component(type);
  throw InjectorException(type.Name);
}

void Container::Bind(const TypeKey& type, Binding binding) {
  for (Entry& entry : _components) {
    if (entry.Type == type.Index) {
      // The entry keeps its place: binding A, B and A again injects the new A before B.
      entry.Bound = std::move(binding);
      return;
    }
  }
  _components.push_back(Entry{type.Index, std::move(binding)});
}

void Container::Inject(IInjectable& object) {
  FieldInjector injector(*this);
  object.InjectFields(injector);
}

void Container::RegisterInitializable(IInitializable& initializable) {
  _initializables.push_back(&initializable);
}

void Container::SetTopContainer(IContainer* container) {
  _topContainer = container;
  const auto* engineObject = dynamic_cast<const Engine::Object*>(container);
  // A parent that is not an engine object gets the empty id, so its lifetime goes unchecked and it
  // must outlive its use here.
  _topOwner = engineObject != nullptr ? engineObject->GetId() : Engine::ObjectId{};
}

bool Container::SafeGetComponent(const TypeKey& type, void*& component) {
  if (const Entry* entry = Find(type.Index)) {
    component = entry->Bound.Get();
    return true;
  }
  if (IContainer* top = TopContainer()) return top->SafeGetComponent(type, component);
  component = nullptr;
  return false;
}

}  // namespace Modules::Container
