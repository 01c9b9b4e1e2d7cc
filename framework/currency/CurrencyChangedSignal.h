// One-frame signal: some wallet's amount was written. Removed at the end of the frame.
#pragma once

#include "engine/core/TypeName.h"

namespace Modules::Currency {

struct CurrencyChangedSignal {};

}  // namespace Modules::Currency

LF_TYPE_NAME(Modules::Currency::CurrencyChangedSignal, "Modules.Currency.CurrencyChangedSignal");
