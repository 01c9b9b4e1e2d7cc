// Makes the level content's scripts, the world arrows, the lobby's start button and the small
// scene components known to the content loader.
#pragma once

namespace Modules::QX::Flow {

void RegisterWorldTypes();

}  // namespace Modules::QX::Flow
