// The allies' content types.
#pragma once

namespace Modules::QX::PlayerAssistants {

void RegisterAllyTypes();

}  // namespace Modules::QX::PlayerAssistants
