// The game's content types. Each feature adds its own registrations here as it lands.
#include "game/Registration.h"

#include "framework/Registration.h"
#include "game/data/Registration.h"

namespace Modules::QX {

void RegisterGameTypes() {
  static const bool registered = [] {
    Modules::RegisterFrameworkTypes();
    Data::RegisterDataTypes();
    return true;
  }();
  (void)registered;
}

}  // namespace Modules::QX
