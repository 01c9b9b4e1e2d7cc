// The danger arrows of the shipped play screen for the shipped ladders: a ladder raised out of
// sight on the hero's left pops the right-hand arrow, one on the hero's right the left-hand
// arrow, and one raised in sight pops neither.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battlefield/LadderDangerUI.h"
#include "game/battlefield/ShowLadderDangerUIProcessing.h"
#include "tests/game/field_items_ShippedFixture.h"

namespace FieldItemsTests {
namespace {

class ShippedDangerArrows : public ShippedField {
 protected:
  ShippedDangerArrows() {
    Build<Enemies::ShowLadderDangerUIProcessing>();
    Engine::GameObject& screen = Engine::Instantiate(*Engine::Templates::Find("templates/screens/gameplay"));
    Enemies::LadderDangerUI* widget = screen.GetComponentInChildren<Enemies::LadderDangerUI>(true);
    EXPECT_NE(widget, nullptr);
    widget->Init(world, world.NewEntity());
    widget->OnShow();
    left = &widget->GetTransform()->Find("Left")->GetGameObject();
    right = &widget->GetTransform()->Find("Right")->GetGameObject();
    TheHero({0.0f, 4.0f, 0.0f});
  }
  static bool Popped(const Engine::GameObject* arrow) { return arrow->GetTransform().GetLocalScale().x > 0.1f; }

  Engine::GameObject* left = nullptr;
  Engine::GameObject* right = nullptr;
};

TEST_F(ShippedDangerArrows, PointToTheSideOfALadderRaisedOutOfSightAndStayHiddenForOneInSight) {
  struct Case {
    std::string Carrier;
    float X;
    bool Left;
    bool Right;
  };
  const std::vector<Case> cases = {
      {"Ladder", -400.0f, false, true},  // far on the hero's left
      {"LadderSnow", 400.0f, true, false},
      {"Ladder", 0.0f, false, false},    // in front of the hero
  };
  for (const Case& c : cases) {
    const std::string name = c.Carrier + " at x " + std::to_string(c.X);
    left->GetTransform().SetLocalScale(glm::vec3(0.0f));
    right->GetTransform().SetLocalScale(glm::vec3(0.0f));
    RaisedLadder(c.Carrier, c.X);
    Frame();
    Seconds(0.5f);
    EXPECT_EQ(Popped(left), c.Left) << name;
    EXPECT_EQ(Popped(right), c.Right) << name;
    Seconds(3.0f);  // the arrow's tween has run out
  }
}

}  // namespace
}  // namespace FieldItemsTests
