// The first-time hints' content types.
#pragma once

namespace Modules::QX::Tutorial {

void RegisterTutorialTypes();

}  // namespace Modules::QX::Tutorial
