// The known-upgrades panel of the shipped settings screen, built as the screen core builds it,
// against the running game's run state.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/progression/panel/KnownUpgradesUI.h"
#include "tests/game/progression_effects_Fixture.h"

namespace EffectScenarios {
namespace {

using Effects::KnownUpgradesUI;
using Effects::PlayerUpgradeIcon;

class KnownUpgrades : public EffectScenario {
 protected:
  // Each call builds another settings screen, so a test calls it once and keeps the reference.
  // Init has to run before the icons are read or the panel is shown.
  KnownUpgradesUI& Panel() {
    Engine::GameObject& screen = Engine::Instantiate(*Engine::Templates::Find("templates/screens/settings"));
    auto* panel = screen.GetComponentInChildren<KnownUpgradesUI>(true);
    EXPECT_NE(panel, nullptr);
    panel->Init(World(), World().NewEntity());
    return *panel;
  }
  // The lookup with at() fails on a type without an icon instead of adding an empty entry.
  static PlayerUpgradeIcon& Icon(KnownUpgradesUI& panel, PlayerUpgradeType type) {
    return *panel.GetIcons().at(type).Get();
  }
  // Looks at the icon's own switch only, so the answer does not depend on whether the screen
  // around it is active.
  static bool Shown(PlayerUpgradeIcon& icon) { return icon.GetGameObject()->IsActiveSelf(); }
  static bool NumberShown(PlayerUpgradeIcon& icon) { return icon.GetLevelLabel()->GetGameObject()->IsActiveSelf(); }
};

TEST_F(KnownUpgrades, ShowsWhatTheRunHoldsWithItsLevelFromTwoOnAndNothingElse) {
  KeepTheRoundOpen();
  KnownUpgradesUI& panel = Panel();
  ASSERT_EQ(panel.GetIcons().size(), Data::PlayerDataSerializer::PlayerUpgradeAsArray.size()) << "one icon a type";
  for (const auto& [type, icon] : panel.GetIcons()) EXPECT_FALSE(Shown(*icon.Get())) << "built hidden";

  // The levels are written straight into the mirror, and no frame is stepped in this test
  // afterwards, so the upgrade handling cannot overwrite them before the panel reads them.
  auto& levels = Upgrades().BonusLevels;
  for (auto& [type, level] : levels) level = 0;
  // The wall is the exception among the types: level 1 keeps its icon hidden, and it appears from
  // level 2.
  levels[PlayerUpgradeType::StrongWall] = 1;
  panel.Show();
  for (const auto& [type, icon] : panel.GetIcons()) EXPECT_FALSE(Shown(*icon.Get())) << "the plain wall alone shows nothing";

  levels[PlayerUpgradeType::Saw] = 1;
  levels[PlayerUpgradeType::Shield] = 3;
  levels[PlayerUpgradeType::StrongWall] = 2;
  levels[PlayerUpgradeType::Money] = 2;  // the mirror never holds it, but it would never show
  // Shown again without hiding first, so this call must refresh icons that the earlier one left
  // hidden.
  panel.Show();
  EXPECT_TRUE(Shown(Icon(panel, PlayerUpgradeType::Saw)));
  EXPECT_FALSE(NumberShown(Icon(panel, PlayerUpgradeType::Saw))) << "level 1 shows no number";
  EXPECT_TRUE(Shown(Icon(panel, PlayerUpgradeType::Shield)));
  EXPECT_TRUE(NumberShown(Icon(panel, PlayerUpgradeType::Shield)));
  EXPECT_EQ(Icon(panel, PlayerUpgradeType::Shield).GetLevelLabel()->GetText(), "3");
  EXPECT_TRUE(Shown(Icon(panel, PlayerUpgradeType::StrongWall)));
  EXPECT_FALSE(Shown(Icon(panel, PlayerUpgradeType::Money)));
  EXPECT_FALSE(Shown(Icon(panel, PlayerUpgradeType::Barricade)));
  panel.Hide();
}

// Counted from the first tap, the second comes at 1.5 seconds. At 3.0 the bubble is still up,
// though the first tap's time ended at 2.0; the second tap's ends at 3.5, and the last check at
// 3.7 finds it hidden.
TEST_F(KnownUpgrades, ATapShowsTheDescriptionAboveTheIconForTwoSecondsAndASecondTapStartsAgain) {
  KeepTheRoundOpen();
  KnownUpgradesUI& panel = Panel();
  Upgrades().BonusLevels[PlayerUpgradeType::Saw] = 1;
  Upgrades().BonusLevels[PlayerUpgradeType::Shield] = 1;
  panel.Show();
  // One bubble serves all the icons, so a tap on another icon replaces its text.
  Effects::PlayerUpgradeHint& hint = *panel.GetHint();
  EXPECT_FALSE(hint.GetGameObject()->IsActiveSelf()) << "the bubble starts hidden";

  // Invoking the click event directly stands in for a touch, so no pointer input or screen layout
  // is involved.
  Icon(panel, PlayerUpgradeType::Saw).GetButton()->OnClick().Invoke();
  EXPECT_TRUE(hint.GetGameObject()->IsActiveSelf());
  EXPECT_EQ(hint.GetDescription()->GetText(), Bonuses().Icons.at(PlayerUpgradeType::Saw).Description);
  Step(Frames(1.5f));
  Icon(panel, PlayerUpgradeType::Shield).GetButton()->OnClick().Invoke();
  EXPECT_EQ(hint.GetDescription()->GetText(), Bonuses().Icons.at(PlayerUpgradeType::Shield).Description);
  Step(Frames(1.5f));
  EXPECT_TRUE(hint.GetGameObject()->IsActiveSelf()) << "the second tap started the two seconds again";
  Step(Frames(0.7f));
  EXPECT_FALSE(hint.GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace EffectScenarios
