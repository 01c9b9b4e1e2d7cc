// Registers every content type of the game (and of the module kit beneath it) with the content
// registry, so that scenes, templates and configuration assets can name them. Idempotent.
#pragma once

namespace Modules::QX {

void RegisterGameTypes();

}  // namespace Modules::QX
