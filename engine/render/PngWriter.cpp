// PNG output through stb_image_write.
#include "engine/render/PngWriter.h"

#include <stb/stb_image_write.h>

#include <cstring>
#include <vector>

#include <fmt/format.h>

namespace Engine::Render {

// Checks the pixel buffer against the stated size, turns the rows round in a copy when they come
// bottom first, and hands the result to stb_image_write. A failure fills `error`; on success
// `error` is left as it was.
bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
              bool bottomUp, std::string& error) {
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  // The sign tests come first, so a negative width, whose cast gives a huge rowBytes, is refused
  // before that number is used. A 3x2 picture needs 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != rowBytes * static_cast<std::size_t>(height)) {
    error = fmt::format("a {}x{} picture needs {} bytes, not {}", width, height,
                        width > 0 && height > 0 ? rowBytes * static_cast<std::size_t>(height) : 0, rgba.size());
    return false;
  }
  const std::uint8_t* pixels = rgba.data();
  // stb's own flag is process-wide state; turning rows round here keeps the call self-contained.
  std::vector<std::uint8_t> flipped;
  if (bottomUp) {
    flipped.resize(rgba.size());
    for (int row = 0; row < height; ++row) {
      std::memcpy(&flipped[static_cast<std::size_t>(row) * rowBytes],
                  &rgba[static_cast<std::size_t>(height - 1 - row) * rowBytes], rowBytes);
    }
    // `flipped` is declared outside this block so that `pixels` still points at live memory during
    // the write.
    pixels = flipped.data();
  }
  if (stbi_write_png(file.string().c_str(), width, height, 4, pixels, static_cast<int>(rowBytes)) == 0) {
    error = fmt::format("cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace Engine::Render
