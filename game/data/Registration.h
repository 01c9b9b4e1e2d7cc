// Makes the game's configuration assets known to the content loader by their full names.
// Called by the game's registration; calling it again is harmless.
#pragma once

namespace Modules::QX::Data {

void RegisterDataTypes();

}  // namespace Modules::QX::Data
