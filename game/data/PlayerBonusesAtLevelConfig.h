// The upgrade offers per world and player level: either three fixed upgrades (classic) or three
// categories to draw a card from each.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {

enum class BonusType : int { Classic = 0, Categories = 1 };

enum class UpgradeCategories : int { Hero = 0, ArrowEffect = 1, Defense = 2, Ally = 3, Random = 4 };

}  // namespace Modules::QX::Data

template <>
struct Engine::EnumNames<Modules::QX::Data::BonusType> {
  static constexpr EnumValue Values[] = {{"Classic", 0}, {"Categories", 1}};
};

template <>
struct Engine::EnumNames<Modules::QX::Data::UpgradeCategories> {
  static constexpr EnumValue Values[] = {
      {"Hero", 0}, {"ArrowEffect", 1}, {"Defense", 2}, {"Ally", 3}, {"Random", 4}};
};

namespace Modules::QX::Data {

// One offer.
struct BonusesAtLevel {
  BonusType Type = BonusType::Classic;
  PlayerUpgradeType First = PlayerUpgradeType::TripleShoot;
  PlayerUpgradeType Second = PlayerUpgradeType::TripleShoot;
  PlayerUpgradeType Third = PlayerUpgradeType::TripleShoot;
  UpgradeCategories FirstCategory = UpgradeCategories::Hero;
  UpgradeCategories SecondCategory = UpgradeCategories::Hero;
  UpgradeCategories ThirdCategory = UpgradeCategories::Hero;
  // Never shown by a category offer.
  std::vector<PlayerUpgradeType> Banned;

  void VisitFields(Engine::FieldVisitor& v) {
    v.Field("Type", Type, Engine::Optional);
    v.Field("First", First, Engine::Optional);
    v.Field("Second", Second, Engine::Optional);
    v.Field("Third", Third, Engine::Optional);
    v.Field("FirstCategory", FirstCategory, Engine::Optional);
    v.Field("SecondCategory", SecondCategory, Engine::Optional);
    v.Field("ThirdCategory", ThirdCategory, Engine::Optional);
    v.Field("Banned", Banned, Engine::Optional);
  }
};

// One world's offers, entry i for player level i.
struct WorldBonuses {
  std::vector<BonusesAtLevel> Config;

  void VisitFields(Engine::FieldVisitor& v) { v.Field("Config", Config, Engine::Optional); }
};

class PlayerBonusesAtLevelConfig : public Engine::Asset {
 public:
  std::vector<WorldBonuses> Config;

  // The offer of `world` (its number, 1 to 5) at player `level`. The world entry is
  // (world mod 5) - 1, so world 5 reads world 1's offers; both indexes are clamped into range.
  // Nothing when the world's list of levels is empty (or there are no worlds at all).
  const BonusesAtLevel* GetConfig(int world, int level) const;

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::PlayerBonusesAtLevelConfig, "Modules.QX.Data.PlayerBonusesAtLevelConfig");
