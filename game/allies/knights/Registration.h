// The catapult's and knights' content types.
#pragma once

namespace Modules::QX::PlayerAssistants {

void RegisterKnightTypes();

}  // namespace Modules::QX::PlayerAssistants
