// The shipped enemy's bar and damage number on screen: once a hit has shown them, the renderer's
// UI collection draws the bar's fill and the number's glyphs where the live play camera sees the
// enemy's bar and number, no larger than the bar, and a blow to the hero shows the hero's bar
// over the hero.
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/CameraRig.h"
#include "engine/render/Font.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiCollector.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "tests/game/progression_effects_Fixture.h"

namespace EffectScenarios {
namespace {

class WorldUi : public EffectScenario {
 protected:
  // Where the live camera shows `point` on the UI screen.
  glm::vec2 Seen(glm::vec3 point) const {
    const glm::vec4 clip = Engine::Render::ProjectionMatrix(pose, Aspect()) * Engine::Render::ViewMatrix(pose) *
                           glm::vec4(point, 1.0f);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * Engine::UI::Screen::Size();
  }
  static float Aspect() { return Engine::UI::Screen::Size().x / Engine::UI::Screen::Size().y; }
  void Collect() {
    const Engine::Render::VirtualCamera* live = Engine::Render::CameraBrain::LiveCamera();
    ASSERT_NE(live, nullptr);
    pose = Engine::Render::PoseOf(*live);
    collector.Collect(batch, font, pose, Aspect());
  }
  // Quads of `colour` (alpha aside) whose centre lies within `reach` pixels of `at`.
  int QuadsNear(glm::vec2 at, glm::vec3 colour, float reach) const {
    int found = 0;
    const auto& v = batch.Vertices();
    for (std::size_t i = 0; i + 6 <= v.size(); i += 6) {
      glm::vec2 centre{0.0f};
      for (std::size_t k = i; k < i + 6; ++k) centre += v[k].Position / 6.0f;
      if (glm::distance(glm::vec3(v[i].Color), colour) < 1e-3f && glm::distance(centre, at) < reach) ++found;
    }
    return found;
  }
  // The widest and tallest, in pixels, of the quads of `colour` (alpha aside).
  glm::vec2 LargestQuad(glm::vec3 colour) const {
    glm::vec2 largest{0.0f};
    const auto& v = batch.Vertices();
    for (std::size_t i = 0; i + 6 <= v.size(); i += 6) {
      if (glm::distance(glm::vec3(v[i].Color), colour) >= 1e-3f) continue;
      glm::vec2 low = v[i].Position;
      glm::vec2 high = v[i].Position;
      for (std::size_t k = i; k < i + 6; ++k) {
        low = glm::min(low, v[k].Position);
        high = glm::max(high, v[k].Position);
      }
      largest = glm::max(largest, high - low);
    }
    return largest;
  }
  // How many pixels wide and high the live camera shows a bar's own rect, standing upright and
  // facing the view at the bar's object.
  glm::vec2 SeenSize(const Engine::UI::Slider& bar) const {
    const Engine::GameObject* object = bar.GetGameObject();
    const glm::vec2 size = object->GetComponent<Engine::UI::RectTransform>()->GetWorldRect().Size *
                           glm::abs(glm::vec2(object->GetTransform().GetLossyScale()));
    const glm::mat4 view = Engine::Render::ViewMatrix(pose);
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]};
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    const glm::vec3 at = object->GetTransform().GetPosition();
    return {glm::distance(Seen(at - right * size.x * 0.5f), Seen(at + right * size.x * 0.5f)),
            glm::distance(Seen(at - up * size.y * 0.5f), Seen(at + up * size.y * 0.5f))};
  }
  // No quad of the bar's fill is drawn larger than the bar: a fill grown past it hides the game.
  void ExpectFillWithinBar(const Engine::UI::Slider& bar) const {
    const glm::vec2 fill = LargestQuad(FillColour(bar));
    const glm::vec2 own = SeenSize(bar);
    EXPECT_GT(fill.x, 0.0f);
    EXPECT_LE(fill.x, own.x * 1.05f) << "the fill is " << fill.x << " px wide on a bar of " << own.x;
    EXPECT_LE(fill.y, own.y * 1.05f) << "the fill is " << fill.y << " px high on a bar of " << own.y;
  }
  static glm::vec3 FillColour(const Engine::UI::Slider& bar) {
    const Engine::GameObject* fill = bar.GetFillRect()->GetGameObject();
    return glm::vec3(fill->GetComponent<Engine::UI::Image>()->GetColor());
  }

  Engine::Render::CameraPose pose;
  Engine::Render::Font font;
  Engine::Render::UiCollector collector;
  Engine::Render::UiBatch batch;
};

TEST_F(WorldUi, AHitEnemyShowsItsBarAndNumberWhereTheCameraSeesThem) {
  StartWith({Classic(Data::SpawnerType::Center, Data::EnemyTypes::Simple, 1, 0.0f)});
  Tuning(Data::EnemyTypes::Simple).HP = 1000.0f;
  ASSERT_TRUE(RunUntilPlay());
  const Entity walker = HeldWalker({2.0f, 0.0f, -20.0f});
  ASSERT_NE(walker, Engine::Ecs::NullEntity);
  World().GetPool<Modules::QX::Hero::HittedSignal>().GetOrAdd(walker) = {1.0f, true};
  Step(12);  // the number has faded in
  const Engine::UI::Slider* bar = World().GetPool<Modules::QX::Enemies::Enemy>().Get(walker).HPBar.Get();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->GetGameObject()->IsActiveInHierarchy()) << "a hit shows the bar";
  const bool withText = std::filesystem::exists(Engine::Render::DefaultFontPath);
  std::string error;
  if (withText) {
    ASSERT_TRUE(font.Load(Engine::Render::DefaultFontPath, error)) << error;
  }
  Collect();

  const glm::vec3 barAt = bar->GetGameObject()->GetTransform().GetPosition();
  EXPECT_EQ(QuadsNear(Seen(barAt), FillColour(*bar), 60.0f), 1) << "the fill over the enemy";
  ExpectFillWithinBar(*bar);
  EXPECT_NEAR(barAt.z, -20.0f, 0.5f) << "the bar stayed with its enemy";
  const glm::vec2 onScreen = Seen(barAt);
  EXPECT_TRUE(onScreen.x > 0 && onScreen.y > 0 && onScreen.x < Engine::UI::Screen::Size().x &&
              onScreen.y < Engine::UI::Screen::Size().y);

  if (withText) {
    Engine::Transform* root = World().GetPool<Modules::ViewHub::OrvaneView>().Get(walker).Transform;
    Engine::Transform* number = root->Find("Damage");
    ASSERT_NE(number, nullptr);
    EXPECT_GE(QuadsNear(Seen(number->GetPosition()), glm::vec3(1.0f), 80.0f), 1) << "the damage number's glyphs";
  }

  Engine::Ecs::Entity hero = Engine::Ecs::NullEntity;
  for (const Entity e : World().Filter<Modules::QX::Hero::Player>().End()) hero = e;
  ASSERT_NE(hero, Engine::Ecs::NullEntity);
  const Engine::UI::Slider* heroBar = World().GetPool<Modules::QX::Hero::Player>().Get(hero).HPBar.Get();
  ASSERT_NE(heroBar, nullptr);
  World().GetPool<Modules::QX::Enemies::EnemyHittedSignal>().GetOrAdd(hero).Damage = 1.0f;
  Step(2);
  ASSERT_TRUE(heroBar->GetGameObject()->IsActiveInHierarchy()) << "a blow shows the hero's bar";
  Collect();
  EXPECT_EQ(QuadsNear(Seen(heroBar->GetGameObject()->GetTransform().GetPosition()), FillColour(*heroBar), 60.0f), 1)
      << "the hero's bar over the hero";
  ExpectFillWithinBar(*heroBar);
}

}  // namespace
}  // namespace EffectScenarios
