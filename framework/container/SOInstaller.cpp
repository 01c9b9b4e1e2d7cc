// The asset installer's registration of its listed assets.
#include "framework/container/SOInstaller.h"

#include "framework/container/RegisterComponents.h"

namespace Modules::Container {

// Hands the asset list to the shared helper, which registers entries in list order, so when one
// throws, those before it have already been registered.
void SOInstaller::Install(IContainer& container) {
  RegisterComponents(container, _components, "_components");
}

void SOInstaller::VisitFields(Engine::FieldVisitor& visitor) {
  ASOInstaller::VisitFields(visitor);
  visitor.Field("_components", _components, Engine::Optional);
}

std::string_view SOInstaller::GetTypeName() const { return Engine::TypeName<SOInstaller>(); }

}  // namespace Modules::Container
