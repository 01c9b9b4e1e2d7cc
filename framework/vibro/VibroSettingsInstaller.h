// Installer asset of the application container: binds a loaded VibroSettings, so every later
// lookup (switches, the settings screen) finds the same one.
#pragma once

#include <string_view>

#include "framework/container/ASOInstaller.h"

namespace Modules::Vibro {

class VibroSettingsInstaller : public Container::ASOInstaller {
 public:
  void Install(Container::IContainer& container) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::Vibro

LF_TYPE_NAME(Modules::Vibro::VibroSettingsInstaller, "Modules.Vibro.VibroSettingsInstaller");
