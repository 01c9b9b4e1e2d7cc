// The hero screen's three stat lines: health, damage and reload of a hero with its level
// entries' bonus, or of the first hero with the bought talents' bonus.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerHeroes {

class HeroStats final : public Engine::CloneComponent<HeroStats, Engine::Behaviour> {
 public:
  void UpdateStats(Data::PlayerSkinType hero, Data::PlayerUpgrades& upgrades);
  // Bound to the screen's show event.
  void OnShow();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Write(const Data::PlayerConfig& base, const StatsChange& bonus);

  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Data::PlayerHeroesConfig> _heroesConfig;
  Engine::Ref<Engine::UI::Label> _hp;
  Engine::Ref<Engine::UI::Label> _attack;
  Engine::Ref<Engine::UI::Label> _speed;
  std::string _hpPostFix;
  std::string _attackPostFix;
  std::string _speedkPostFix;
};

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::HeroStats, "Modules.QX.PlayerHeroes.HeroStats");
