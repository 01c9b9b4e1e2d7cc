// Refusing content values that would break an offer at run time. While content is being read
// the refusal is the reader's ContentError at the offending field; any other visit (a copy of a
// template, a test's own object) only logs it, since there is no file to point at.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace Modules::QX::Rewarded {

// `field` is the path below the visited object, e.g. "RewardedConfig/ParticlesAmount".
void RejectContent(Engine::FieldVisitor& visitor, std::string_view field, const std::string& expected);

}  // namespace Modules::QX::Rewarded
