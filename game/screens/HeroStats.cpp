// The stat lines.
#include "game/screens/HeroStats.h"

#include <fmt/format.h>

#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::PlayerHeroes {

// Shows the given hero's own base values with the bonuses summed for that hero. If either config
// is missing, the labels keep their old text.
void HeroStats::UpdateStats(Data::PlayerSkinType hero, Data::PlayerUpgrades& upgrades) {
  const Data::GameConfig* config = _config.Get();
  const Data::PlayerHeroesConfig* heroes = _heroesConfig.Get();
  if (config == nullptr || heroes == nullptr) return;
  Write(config->PlayerConfigs.Get(hero), heroes->GetSumStatsUpgrades(upgrades, hero));
}

// Needs no player data: it takes Archer's base values and the talent bonuses alone. It writes to
// the same labels as UpdateStats, so whichever runs last is what the player sees.
void HeroStats::OnShow() {
  const Data::GameConfig* config = _config.Get();
  const Data::PlayerHeroesConfig* heroes = _heroesConfig.Get();
  if (config == nullptr || heroes == nullptr) return;
  Write(config->PlayerConfigs.Get(Data::PlayerSkinType::Archer), heroes->GetSumStatsTalents());
}

// Health and damage add up: a base of 100 with a bonus of 20 shows 120, then a space and the
// postfix.
void HeroStats::Write(const Data::PlayerConfig& base, const StatsChange& bonus) {
  if (Engine::UI::Label* hp = _hp.Get()) hp->SetText(fmt::format("{} {}", base.HP + bonus.HeathChange, _hpPostFix));
  if (Engine::UI::Label* attack = _attack.Get()) {
    attack->SetText(fmt::format("{} {}", base.Damage + bonus.DamageChange, _attackPostFix));
  }
  if (Engine::UI::Label* speed = _speed.Get()) {
    // Speed is replaced, not added: a non-zero change is itself the reload time shown. A base of
    // 1.5 with a change of 1.2 reads 1.20, and with a change of 0 it reads 1.50.
    const float reload = bonus.AttackSpeedChange != 0.0f ? bonus.AttackSpeedChange : base.ReloadTime;
    speed->SetText(fmt::format("{:.2f} {}", reload, _speedkPostFix));
  }
}

void HeroStats::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_heroesConfig", _heroesConfig, Engine::Optional);
  visitor.Field("_hp", _hp, Engine::Optional);
  visitor.Field("_attack", _attack, Engine::Optional);
  visitor.Field("_speed", _speed, Engine::Optional);
  visitor.Field("_hpPostFix", _hpPostFix, Engine::Optional);
  visitor.Field("_attackPostFix", _attackPostFix, Engine::Optional);
  visitor.Field("_speedkPostFix", _speedkPostFix, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes
