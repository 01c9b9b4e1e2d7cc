// Draws the three cards of an upgrade choice that asked for a draw: the world's offer at the
// run's player level, either three fixed upgrades (classic, all or nothing) or a card from each
// of three categories (keeping out bans, locked rank talents, recent picks and the earlier
// cards), and a random draw from every type when there is no usable offer. Upgrades at level 3
// are never drawn, except as the fallback cards (Money for a category, Heal at random).
#pragma once

#include <vector>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/data/PlayerBonusesAtLevelConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerHeroesConfig;
class UpgradeCategoriesConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Screens {
class ChooseBonusUI;
}

namespace Modules::QX::Progression {

class ChooseBonusUIDecider final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // The three upgrades of one draw (exposed for the draw's own checks).
  void Draw(Data::PlayerUpgradeType (&cards)[3]);

 private:
  void ShowUpgrades(Screens::ChooseBonusUI& view);
  void CategoryDraw(const Data::BonusesAtLevel& entry, int level, Data::PlayerUpgradeType (&cards)[3]);
  Data::PlayerUpgradeType CategoryPick(Data::UpgradeCategories category, const Data::BonusesAtLevel& entry);
  void RandomDraw(Data::PlayerUpgradeType (&cards)[3]) const;
  int StoredLevel(Data::PlayerUpgradeType type) const;
  int CurrentLevel() const;

  Data::PlayerBonusesAtLevelConfig* _bonusesAtLevel = nullptr;
  Data::UpgradeCategoriesConfig* _categories = nullptr;
  Data::GameConfig* _gameConfig = nullptr;
  Data::PlayerHeroesConfig* _heroesConfig = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _requests = nullptr;    // ChooseBonusUIView + ChooseBonusTag
  Engine::Ecs::Filter* _experience = nullptr;  // PlayerExperience
  Engine::Ecs::Filter* _history = nullptr;     // BonusHistory
  // Fetched anew for every draw; the run cache keeps the array alive for the process.
  const std::vector<int>* _bonuses = nullptr;
  std::vector<Data::PlayerUpgradeType> _toChoose;
  std::vector<Data::PlayerUpgradeType> _removeFromPool;
};

}  // namespace Modules::QX::Progression
