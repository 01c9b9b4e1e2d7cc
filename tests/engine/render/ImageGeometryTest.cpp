// The UI batch's image geometry: whole images, and how much of an image a fill shows and where.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ImageGeometry.h"
#include "engine/render/UiBatch.h"

namespace {

using Engine::Render::AppendImage;
using Engine::Render::ImageFill;
using Engine::Render::UiBatch;
using Engine::UI::FillMethod;
using Engine::UI::ImageType;
using Engine::UI::Rect;

// Not square, so that a fill worked out in pixels instead of the unit square would show.
const Rect Box{{10.0f, 20.0f}, {200.0f, 100.0f}};

float Area(const UiBatch& batch) {
  float area = 0.0f;
  const auto& v = batch.Vertices();
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec2 a = v[i + 1].Position - v[i].Position;
    const glm::vec2 b = v[i + 2].Position - v[i].Position;
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

// The fraction of the box's unit square where each vertex lies, so that cases read in 0..1.
glm::vec2 Unit(glm::vec2 position) { return (position - Box.Min) / Box.Size; }

struct FillCase {
  const char* Name;
  ImageFill Fill;
  float Share;  // of the box's area
  // Holds for every vertex (in unit-square terms); the centre of a radial fill counts too.
  std::function<bool(glm::vec2)> Inside;
};

const FillCase FillCases[] = {
    {"HorizontalFromLeft", {ImageType::Filled, FillMethod::Horizontal, 0.5f, 0, true}, 0.5f,
     [](glm::vec2 p) { return p.x <= 0.5f + 1e-5f; }},
    {"HorizontalFromRight", {ImageType::Filled, FillMethod::Horizontal, 0.5f, 1, true}, 0.5f,
     [](glm::vec2 p) { return p.x >= 0.5f - 1e-5f; }},
    {"VerticalFromBottom", {ImageType::Filled, FillMethod::Vertical, 0.25f, 0, true}, 0.25f,
     [](glm::vec2 p) { return p.y <= 0.25f + 1e-5f; }},
    {"VerticalFromTop", {ImageType::Filled, FillMethod::Vertical, 0.5f, 1, true}, 0.5f,
     [](glm::vec2 p) { return p.y >= 0.5f - 1e-5f; }},
    // Clockwise from the bottom, half a turn covers the left half; the other way, the right.
    {"Radial360Clockwise", {ImageType::Filled, FillMethod::Radial360, 0.5f, 0, true}, 0.5f,
     [](glm::vec2 p) { return p.x <= 0.5f + 1e-5f; }},
    {"Radial360CounterClockwise", {ImageType::Filled, FillMethod::Radial360, 0.5f, 0, false}, 0.5f,
     [](glm::vec2 p) { return p.x >= 0.5f - 1e-5f; }},
    {"Radial360QuarterFromTop", {ImageType::Filled, FillMethod::Radial360, 0.25f, 2, true}, 0.25f,
     [](glm::vec2 p) { return p.x >= 0.5f - 1e-5f && p.y >= 0.5f - 1e-5f; }},
    {"Radial360ThreeQuarters", {ImageType::Filled, FillMethod::Radial360, 0.75f, 0, true}, 0.75f,
     [](glm::vec2) { return true; }},
    {"Radial180FromBottom", {ImageType::Filled, FillMethod::Radial180, 0.5f, 0, true}, 0.5f,
     [](glm::vec2 p) { return p.x <= 0.5f + 1e-5f; }},
    // From the bottom-left corner, clockwise starts up the left edge: half is the upper-left
    // triangle.
    {"Radial90FromBottomLeft", {ImageType::Filled, FillMethod::Radial90, 0.5f, 0, true}, 0.5f,
     [](glm::vec2 p) { return p.y >= p.x - 1e-5f; }},
    {"Radial90FromTopRight", {ImageType::Filled, FillMethod::Radial90, 0.5f, 2, false}, 0.5f,
     [](glm::vec2 p) { return p.y >= p.x - 1e-5f; }},
    {"SimpleIgnoresTheAmount", {ImageType::Simple, FillMethod::Horizontal, 0.5f, 0, true}, 1.0f,
     [](glm::vec2) { return true; }},
    {"Empty", {ImageType::Filled, FillMethod::Radial360, 0.0f, 0, true}, 0.0f, [](glm::vec2) { return true; }},
};

class ImageFillGeometry : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillGeometry, CoversItsShareOnItsSide) {
  const FillCase& c = GetParam();
  UiBatch batch;
  const glm::vec4 color{0.2f, 0.4f, 0.6f, 0.8f};
  const glm::vec2 uv{0.25f, 0.75f};
  AppendImage(batch, Box, c.Fill, color, uv);
  EXPECT_NEAR(Area(batch) / (Box.Size.x * Box.Size.y), c.Share, 1e-4f);
  for (const auto& vertex : batch.Vertices()) {
    const glm::vec2 unit = Unit(vertex.Position);
    EXPECT_TRUE(c.Inside(unit)) << "vertex at " << unit.x << ", " << unit.y;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(unit, glm::vec2(-1e-5f))) &&
                glm::all(glm::lessThanEqual(unit, glm::vec2(1.0f + 1e-5f))));
    EXPECT_EQ(vertex.Color, color);
    EXPECT_EQ(vertex.Uv, uv);
  }
}

INSTANTIATE_TEST_SUITE_P(Fills, ImageFillGeometry, ::testing::ValuesIn(FillCases),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(ImageGeometry, HalfHorizontalFillIsOneQuadOverTheLeftHalf) {
  UiBatch batch;
  AppendImage(batch, Box, {ImageType::Filled, FillMethod::Horizontal, 0.5f, 0, true}, glm::vec4{1.0f}, glm::vec2{0.0f});
  ASSERT_EQ(batch.TriangleCount(), 2u);
  glm::vec2 low{1e9f}, high{-1e9f};
  for (const auto& vertex : batch.Vertices()) {
    low = glm::min(low, vertex.Position);
    high = glm::max(high, vertex.Position);
  }
  EXPECT_EQ(low, Box.Min);
  EXPECT_EQ(high, glm::vec2(Box.Min.x + 100.0f, Box.Max().y));
}

TEST(ImageGeometry, TheTransformTurnsTheQuad) {
  // A quarter turn about the box's centre stands the 200 x 100 box upright.
  UiBatch batch;
  const glm::vec3 centre{Box.Center(), 0.0f};
  const glm::mat4 turn = glm::translate(glm::mat4{1.0f}, centre) *
                         glm::rotate(glm::mat4{1.0f}, glm::radians(90.0f), glm::vec3{0, 0, 1}) *
                         glm::translate(glm::mat4{1.0f}, -centre);
  AppendImage(batch, Box, {}, glm::vec4{1.0f}, glm::vec2{0.0f}, turn);
  glm::vec2 low{1e9f}, high{-1e9f};
  for (const auto& vertex : batch.Vertices()) {
    low = glm::min(low, vertex.Position);
    high = glm::max(high, vertex.Position);
  }
  EXPECT_NEAR(high.x - low.x, 100.0f, 1e-3f);
  EXPECT_NEAR(high.y - low.y, 200.0f, 1e-3f);
  EXPECT_NEAR((low.x + high.x) * 0.5f, Box.Center().x, 1e-3f);
}

}  // namespace
