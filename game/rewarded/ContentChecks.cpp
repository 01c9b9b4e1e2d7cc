// Content refusals: at the reader's field when reading, in the log otherwise.
#include "game/rewarded/ContentChecks.h"

#include <fmt/format.h>

#include "engine/content/JsonFieldReader.h"
#include "engine/core/Log.h"

namespace Modules::QX::Rewarded {

void RejectContent(Engine::FieldVisitor& visitor, std::string_view field, const std::string& expected) {
  if (auto* reader = dynamic_cast<Engine::Content::JsonFieldReader*>(&visitor)) {
    reader->Fail(fmt::format("{}/{}", reader->Path(), field), expected);
  }
  Engine::Log::Error(fmt::format("{}: expected {}", field, expected));
}

}  // namespace Modules::QX::Rewarded
