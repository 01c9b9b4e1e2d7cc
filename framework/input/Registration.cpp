// The touch input's content types.
#include "framework/input/Registration.h"

#include "engine/content/Registry.h"
#include "framework/input/UPointerListener.h"
#include "framework/input/UserInputSystems.h"

namespace Modules::UserInput {

// Registers the systems provider as an asset and the listener as a component, which must happen
// before content using either is loaded.
void RegisterUserInputTypes() {
  using Engine::Content::Registry;
  Registry::RegisterAsset<UserInputSystems>();
  Registry::RegisterComponent<UPointerListener>();
}

}  // namespace Modules::UserInput
