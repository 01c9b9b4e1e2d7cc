// The vibration setting's installer.
#include "framework/vibro/VibroSettingsInstaller.h"

#include <memory>

#include "framework/container/IContainer.h"
#include "framework/vibro/VibroSettings.h"

namespace Modules::Vibro {

// Creates the setting during installation, so its constructor has already read the stored value
// and filled the static flag before the container holds it.
void VibroSettingsInstaller::Install(Container::IContainer& container) {
  container.Bind<VibroSettings>(std::make_shared<VibroSettings>());
}

std::string_view VibroSettingsInstaller::GetTypeName() const {
  return Engine::TypeName<VibroSettingsInstaller>();
}

}  // namespace Modules::Vibro
