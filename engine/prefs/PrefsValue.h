// One stored preference: the three kinds of value the store knows. The alternative held is the
// entry's type; a read of another type sees the caller's default (see PrefsStore.h).
#pragma once

#include <string>
#include <variant>

namespace Engine::Prefs {

using PrefsValue = std::variant<int, float, std::string>;

}  // namespace Engine::Prefs
