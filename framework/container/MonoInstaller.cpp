// The script installer's registration of its listed objects.
#include "framework/container/MonoInstaller.h"

#include "framework/container/RegisterComponents.h"

namespace Modules::Container {

// Passes both lists to RegisterComponents, each with its field name. Scripts go before assets, so
// when both bind the same type in a plain container, the asset's binding is the one that stays.
void MonoInstaller::Install(IContainer& container) {
  RegisterComponents(container, _monoBehaviours, "_monoBehaviours");
  RegisterComponents(container, _scriptableObjects, "_scriptableObjects");
}

void MonoInstaller::VisitFields(Engine::FieldVisitor& visitor) {
  AMonoInstaller::VisitFields(visitor);
  visitor.Field("_monoBehaviours", _monoBehaviours, Engine::Optional);
  visitor.Field("_scriptableObjects", _scriptableObjects, Engine::Optional);
}

}  // namespace Modules::Container
