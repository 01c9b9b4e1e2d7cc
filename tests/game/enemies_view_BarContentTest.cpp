// The health bars over the shipped field objects: every part of a bar (its back, its fill) is
// laid out inside the bar itself. A part left at a rect's default size is 100 units square, and
// over a scene object a unit is a metre, so one wounded enemy would paint the whole view in its
// fill colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/Registration.h"

namespace {

namespace fs = std::filesystem;

class ShippedBars : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Engine::Log::SetConsoleEnabled(false);
    Modules::QX::RegisterGameTypes();
    _content = std::make_unique<Engine::Content::Loader>(fs::path(LF_SOURCE_DIR) / "content");
    _content->LoadAll();
  }
  static void TearDownTestSuite() {
    _content.reset();
    Engine::Templates::Clear();
    Engine::Log::SetConsoleEnabled(true);
  }

  // The sliders of a template that stand over a scene object rather than on a canvas.
  static std::vector<Engine::UI::Slider*> WorldBars(const std::string& key) {
    std::vector<Engine::UI::Slider*> bars;
    const Engine::GameObject* root = Engine::Templates::Find(key);
    if (root == nullptr) return bars;
    root->GetComponentsInChildren(bars, true);
    std::erase_if(bars, [](const Engine::UI::Slider* bar) {
      const auto* rect = bar->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
      return rect == nullptr || !rect->IsWorldRoot();
    });
    return bars;
  }

  static inline std::unique_ptr<Engine::Content::Loader> _content;
};

bool Inside(const Engine::UI::Rect& part, const Engine::UI::Rect& bar) {
  constexpr float Slack = 1e-4f;
  return part.Min.x >= bar.Min.x - Slack && part.Min.y >= bar.Min.y - Slack &&
         part.Max().x <= bar.Max().x + Slack && part.Max().y <= bar.Max().y + Slack;
}

TEST_F(ShippedBars, EveryPartOfABarOverAFieldObjectLiesInsideTheBar) {
  const fs::path templates = fs::path(LF_SOURCE_DIR) / "content/templates";
  int bars = 0;
  for (const auto& entry : fs::recursive_directory_iterator(templates)) {
    if (entry.path().extension() != ".json") continue;
    const std::string key = "templates/" + fs::relative(entry.path(), templates).replace_extension().generic_string();
    for (Engine::UI::Slider* bar : WorldBars(key)) {
      ++bars;
      const Engine::GameObject* barObject = bar->GetGameObject();
      SCOPED_TRACE(key + " " + barObject->GetName());
      const Engine::UI::Rect outer = barObject->GetComponent<Engine::UI::RectTransform>()->GetWorldRect();
      const float loaded = bar->GetValue();
      // Full, and nearly empty: the fill follows the value, the back stays.
      for (const float shown : {1.0f, 0.1f}) {
        bar->SetValueWithoutNotify(bar->GetMinValue() + (bar->GetMaxValue() - bar->GetMinValue()) * shown);
        std::vector<Engine::UI::Graphic*> parts;
        barObject->GetComponentsInChildren(parts, true);
        ASSERT_FALSE(parts.empty());
        for (const Engine::UI::Graphic* part : parts) {
          const Engine::UI::Rect drawn = part->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldRect();
          EXPECT_TRUE(Inside(drawn, outer)) << part->GetGameObject()->GetName() << " at " << shown << " is "
                                            << drawn.Size.x << " x " << drawn.Size.y << " in a bar of "
                                            << outer.Size.x << " x " << outer.Size.y;
        }
      }
      bar->SetValueWithoutNotify(loaded);
    }
  }
  // The hero, the knight and every enemy kind carry one (a snowball's riders one each).
  EXPECT_GE(bars, 33);
  for (const char* key : {"templates/hero", "templates/allies/knight", "templates/enemies/Simple"}) {
    EXPECT_EQ(WorldBars(key).size(), 1u) << key;
  }
}

}  // namespace
