// Makes the screen core's scene scripts and assets known to the content loader (with the UI
// toolkit's widgets that screens are built from, and the wallet labels and vibration switch
// placed on screens), and the methods that screens' editor-bound events may call.
#pragma once

namespace Modules::UICore {

void RegisterUICoreTypes();

}  // namespace Modules::UICore
