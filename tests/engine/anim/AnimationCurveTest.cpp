// Curve evaluation: clamping outside the keys, Hermite segments with their tangents, steps, and
// a curve read from content as part of a configuration record.
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace AnimTests {

// A configuration asset holding a curve, as the game's per-hero flight curves are held.
class CurveConfig : public Engine::Asset {
 public:
  Engine::Anim::AnimationCurve FlyCurve;
  void VisitFields(Engine::FieldVisitor& v) override { v.Field("FlyCurve", FlyCurve); }
};

}  // namespace AnimTests

LF_TYPE_NAME(AnimTests::CurveConfig, "Tests.CurveConfig");

namespace AnimTests {
namespace {

using Engine::Anim::AnimationCurve;
using Engine::Anim::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutside) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve linear({{0, 0, 1, 1}, {1, 1, 1, 1}});
  const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  // Given out of order: the curve sorts its keys.
  const AnimationCurve arc({{2, 0, -1, 0}, {0, 0, 0, 1}, {1, 1, 0, 0}});
  const AnimationCurve step({{0, 2, 0, inf}, {1, 5, 0, 0}});
  struct Case {
    const char* What;
    const AnimationCurve& Curve;
    float Time;
    float Expected;
  };
  const Case cases[] = {
      {"linear tangents", linear, 0.25f, 0.25f},
      {"flat tangents ease in and out", flat, 0.25f, 0.15625f},
      {"flat tangents, middle", flat, 0.5f, 0.5f},
      {"before the first key", flat, -3.0f, 0.0f},
      {"after the last key", flat, 7.0f, 1.0f},
      {"a key's own value", arc, 1.0f, 1.0f},
      // 0 → 1 leaving at slope 1: h10(0.5) * 1 + h01(0.5) * 1 = 0.125 + 0.5
      {"out tangent shapes the first segment", arc, 0.5f, 0.625f},
      {"second segment", arc, 1.5f, 0.625f},
      {"a step holds until the next key", step, 0.99f, 2.0f},
      {"a step reaches the next key", step, 1.0f, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_NEAR(c.Curve.Evaluate(c.Time), c.Expected, 1e-6f);
  }
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(AnimationCurve({{0.3f, 4, 0, 0}}).Evaluate(10.0f), 4.0f);
}

TEST_F(AnimTest, CurveReadsFromContent) {
  Engine::Content::Registry::RegisterAsset<CurveConfig>();
  std::filesystem::create_directories(Root / "config");
  std::ofstream(Root / "config/hero.json") << R"({"kind": "asset", "type": "Tests.CurveConfig", "fields": {
    "FlyCurve": {"Keys": [{"Time": 1, "Value": 0}, {"Time": 0, "Value": 1, "OutTangent": 0}]}}})";
  const auto& config = Load().GetAsset<CurveConfig>("config/hero");
  ASSERT_EQ(config.FlyCurve.Keys.size(), 2u);
  EXPECT_EQ(config.FlyCurve.Keys[0].Time, 0.0f);
  EXPECT_NEAR(config.FlyCurve.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(config.FlyCurve.Evaluate(0.25f), 1.0f - 0.15625f, 1e-6f);
}

}  // namespace
}  // namespace AnimTests
