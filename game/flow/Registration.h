// Registers the game flow's content types (and the placeholder assets the root provider
// references until their features land). Idempotent.
#pragma once

namespace Modules::QX::Flow {

void RegisterFlowTypes();

}  // namespace Modules::QX::Flow
