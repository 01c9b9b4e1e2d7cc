// The hero abilities' content types.
#pragma once

namespace Modules::QX::PlayerHeroes {

void RegisterAbilityTypes();

}  // namespace Modules::QX::PlayerHeroes
