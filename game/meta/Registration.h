// The between-rounds progression's content types.
#pragma once

namespace Modules::QX::Meta {

void RegisterMetaTypes();

}  // namespace Modules::QX::Meta
