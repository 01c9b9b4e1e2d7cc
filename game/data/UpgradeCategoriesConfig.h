// The upgrades of each category the category draw picks from, and how many previous player
// levels' picks a category offer keeps out.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerBonusesAtLevelConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {

struct Upgrades {
  std::vector<PlayerUpgradeType> UpgradeType;

  void VisitFields(Engine::FieldVisitor& v) { v.Field("UpgradeType", UpgradeType, Engine::Optional); }
};

// A category without an entry contributes no upgrades.
struct CategoriesConfig : Utils::OrvaneSerializedDictionary<UpgradeCategories, Upgrades> {};

class UpgradeCategoriesConfig : public Engine::Asset {
 public:
  int CategoryRepeatInterval = 0;
  CategoriesConfig Categories;

  void VisitFields(Engine::FieldVisitor& visitor) override {
    Engine::Asset::VisitFields(visitor);
    visitor.Field("CategoryRepeatInterval", CategoryRepeatInterval, Engine::Optional);
    visitor.Field("Categories", Categories, Engine::Optional);
  }
  std::string_view GetTypeName() const override;
};

}  // namespace Modules::QX::Data

LF_TYPE_NAME(Modules::QX::Data::UpgradeCategoriesConfig, "Modules.QX.Data.UpgradeCategoriesConfig");

inline std::string_view Modules::QX::Data::UpgradeCategoriesConfig::GetTypeName() const {
  return Engine::TypeName<UpgradeCategoriesConfig>();
}
