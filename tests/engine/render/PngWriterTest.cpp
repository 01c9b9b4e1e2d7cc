// Screenshots as PNG files: the rows come out top first, and bad sizes are refused.
#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"

namespace {

TEST(PngWriter, WritesRowsTopFirstAndRefusesABadSize) {
  const auto file = std::filesystem::temp_directory_path() / ("lf-shot-" + std::to_string(::getpid()) + ".png");
  // Two by two, bottom row first as GL reads it: red, green below; blue, white above.
  const std::vector<std::uint8_t> bottomUp{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  std::string error;
  ASSERT_TRUE(Engine::Render::WritePng(file, 2, 2, bottomUp, true, error)) << error;

  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  const std::vector<std::uint8_t> read(pixels, pixels + 16);
  stbi_image_free(pixels);
  const std::vector<std::uint8_t> topFirst{0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255};
  EXPECT_EQ(read, topFirst);

  EXPECT_FALSE(Engine::Render::WritePng(file, 3, 2, bottomUp, true, error));
  EXPECT_NE(error.find("24 bytes"), std::string::npos) << error;
  EXPECT_FALSE(Engine::Render::WritePng("/nonexistent-dir/shot.png", 2, 2, bottomUp, false, error));
  std::filesystem::remove(file);
}

}  // namespace
