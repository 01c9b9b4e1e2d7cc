// Self-registration of listed objects.
#include "framework/container/RegisterComponents.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/container/IComponent.h"

namespace Modules::Container {

// Lets one listed object bind itself into the container; index and list name serve only to point
// at an empty slot in the log.
void RegisterComponent(IContainer& container, Engine::Object* entry, std::size_t index,
                       std::string_view listName) {
  if (entry == nullptr) {
    Engine::Log::Error(fmt::format("Container: entry {} of {} is empty; skipped", index, listName));
    return;
  }
  // The reference form of the cast throws on a mismatch instead of yielding null.
  dynamic_cast<IComponent&>(*entry).Register(container);
}

}  // namespace Modules::Container
