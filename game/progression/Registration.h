// The run progression's content types.
#pragma once

namespace Modules::QX::Progression {

void RegisterProgressionTypes();

}  // namespace Modules::QX::Progression
