// Writes 8-bit RGBA pixels as a PNG file (stb_image_write): the screenshot path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Engine::Render {

// `rgba` holds width * height * 4 bytes, row after row. Rows read back from GL start at the
// bottom of the picture: pass bottomUp so that the file starts at the top. False, with the reason
// in `error`, when the size does not match or the file cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
              bool bottomUp, std::string& error);

}  // namespace Engine::Render
