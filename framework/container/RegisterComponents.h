// Registers each listed object as a self-binding component; shared by the containers and the
// installers that list objects.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/container/IContainer.h"

namespace Modules::Container {

// An unset or destroyed entry (null) is reported and skipped. An object that is not an
// IComponent throws std::bad_cast, which stops the caller's installation.
void RegisterComponent(IContainer& container, Engine::Object* entry, std::size_t index,
                       std::string_view listName);

template <class T>
void RegisterComponents(IContainer& container, const std::vector<Engine::Ref<T>>& entries,
                        std::string_view listName) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    RegisterComponent(container, entries[i].Get(), i, listName);
  }
}

}  // namespace Modules::Container
