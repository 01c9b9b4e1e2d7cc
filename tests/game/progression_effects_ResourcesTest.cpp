// The Money payment and the Heal pick on the shipped game.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "game/hero/Components.h"
#include "tests/game/progression_effects_Fixture.h"

namespace EffectScenarios {
namespace {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;
namespace Progression = Modules::QX::Progression;
namespace Hero = Modules::QX::Hero;

class Resources : public EffectScenario {
 protected:
  static int Coins() { return PlayerPrefs::GetInt("c_wallet_0", 0); }
};

TEST_F(Resources, MoneyPaysItsBonusOnceAFrameHoweverManyPaymentsItHolds) {
  KeepTheRoundOpen();
  const int before = Coins();
  Post<Progression::AddMoneySignal>();
  Post<Progression::AddMoneySignal>();  // a world change's two replays
  Step();
  EXPECT_EQ(Coins(), before + Bonuses().AddMoneyBonus);
  Step();
  EXPECT_EQ(Coins(), before + Bonuses().AddMoneyBonus) << "nothing more without a payment";
}

TEST_F(Resources, AHealPickHealsTheHeroToFull) {
  KeepTheRoundOpen();
  Hero::Player& hero = World().GetPool<Hero::Player>().Get(TheHero());
  const float full = hero.HPBar->GetMaxValue();
  hero.SetHP(full * 0.25f);
  Post<Progression::HealSignal>();
  Step();
  EXPECT_FLOAT_EQ(World().GetPool<Hero::Player>().Get(TheHero()).CurrentHP, full);
}

}  // namespace
}  // namespace EffectScenarios
