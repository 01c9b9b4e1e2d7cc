// The known-upgrades panel on the settings screen: one icon per upgrade type, built once when
// the screen is first made (in the order of the shared list of types at that moment), and on
// each Show relabelled from the run state's mirror: an upgrade the run holds shows its icon, with
// its level from 2 on; Money, the plain wall and what is not held show nothing. A tap on an icon
// shows its description in a bubble above it for two seconds of real time.
#pragma once

#include <map>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Handles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class PlayerUpgrades;
}

namespace Modules::QX::PlayerUpgrade {

class KnownUpgradesUI;

class PlayerUpgradeIcon : public Engine::CloneComponent<PlayerUpgradeIcon> {
 public:
  void SetData(const std::string& sprite, int level, Data::PlayerUpgradeType type, bool showLevel);
  void SetLevel(int level);
  void Show();
  void Hide();
  // The icon's tap reaches `panel`'s hint.
  void Listen(KnownUpgradesUI& panel);
  Data::PlayerUpgradeType GetType() const { return _type; }
  Engine::UI::Button* GetButton() const { return _button.Get(); }
  Engine::UI::Label* GetLevelLabel() const { return _level.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Image> _icon;
  Engine::Ref<Engine::UI::Label> _level;
  Engine::Ref<Engine::UI::Button> _button;
  Data::PlayerUpgradeType _type = Data::PlayerUpgradeType::TripleShoot;
};

class PlayerUpgradeHint : public Engine::CloneComponent<PlayerUpgradeHint> {
 public:
  static constexpr float ShowSeconds = 2.0f;

  void Awake() override { Hide(); }
  void Show(const std::string& description);
  void Hide();
  Engine::UI::Label* GetDescription() const { return _description.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Label> _description;
  Engine::Tween::TweenHandle _tween;
};

class KnownUpgradesUI : public Engine::CloneComponent<KnownUpgradesUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Show();
  void Hide();
  void ShowUpgradeHint(Data::PlayerUpgradeType type);

  const std::map<Data::PlayerUpgradeType, Engine::Ref<PlayerUpgradeIcon>>& GetIcons() const { return _icons; }
  PlayerUpgradeHint* GetHint() const { return _hint.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _knownUpgradesObject;
  Engine::Ref<Engine::GameObject> _layout;
  Engine::Ref<PlayerUpgradeIcon> _upgradeIconPrefab;
  Engine::Ref<Data::PlayerBonusesConfig> _playerBonusesConfig;
  Engine::Ref<PlayerUpgradeHint> _hint;
  float _yHintOffset = 0.0f;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
  std::map<Data::PlayerUpgradeType, Engine::Ref<PlayerUpgradeIcon>> _icons;
};

// On an entity of its own, made by the panel.
struct KnownUpgradesView {
  Engine::Ref<KnownUpgradesUI> View;
};

}  // namespace Modules::QX::PlayerUpgrade

LF_TYPE_NAME(Modules::QX::PlayerUpgrade::PlayerUpgradeIcon, "Modules.QX.PlayerUpgrade.PlayerUpgradeIcon");
LF_TYPE_NAME(Modules::QX::PlayerUpgrade::PlayerUpgradeHint, "Modules.QX.PlayerUpgrade.PlayerUpgradeHint");
LF_TYPE_NAME(Modules::QX::PlayerUpgrade::KnownUpgradesUI, "Modules.QX.PlayerUpgrade.KnownUpgradesUI");
LF_TYPE_NAME(Modules::QX::PlayerUpgrade::KnownUpgradesView, "Modules.QX.PlayerUpgrade.KnownUpgradesView");
