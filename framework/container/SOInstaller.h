// An installer asset that registers the assets it lists, each of which must bind itself.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "framework/container/ASOInstaller.h"

namespace Modules::Container {

class SOInstaller : public ASOInstaller {
 public:
  // An entry that is not an IComponent throws std::bad_cast and stops the installation.
  void Install(IContainer& container) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;

  std::vector<Engine::Ref<Engine::Asset>>& Components() { return _components; }

 private:
  std::vector<Engine::Ref<Engine::Asset>> _components;
};

}  // namespace Modules::Container

LF_TYPE_NAME(Modules::Container::SOInstaller, "Modules.Container.SOInstaller");
