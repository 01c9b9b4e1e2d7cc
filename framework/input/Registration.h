// Makes the touch input's provider asset and pointer listener known to the content loader.
#pragma once

namespace Modules::UserInput {

void RegisterUserInputTypes();

}  // namespace Modules::UserInput
