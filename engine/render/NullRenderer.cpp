// The headless renderer.
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace Engine::Render {

// Turns down a screenshot request with a logged warning and a false result, leaving the file
// system untouched.
bool NullRenderer::WriteScreenshot(const std::filesystem::path& file) {
  Log::Warning(fmt::format("Screenshot {} not written: a headless run draws no pictures", file.string()));
  return false;
}

}  // namespace Engine::Render
