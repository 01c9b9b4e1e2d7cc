// Makes the module kit's scene scripts and configuration assets known to the content loader by
// their full type names. The app calls it once before loading content; calling it again is
// harmless.
#pragma once

namespace Modules {

void RegisterFrameworkTypes();

}  // namespace Modules
