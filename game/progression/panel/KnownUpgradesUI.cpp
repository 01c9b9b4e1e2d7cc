// The known-upgrades panel, its icons and its hint bubble.
#include "game/progression/panel/KnownUpgradesUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "framework/container/SceneContainer.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::PlayerUpgrade {

using Data::PlayerUpgradeType;

// Builds and refreshes the icons of held upgrades and shows a description when one is tapped. Init
// makes one hidden icon per type that has an entry in the config, and Show later decides from the
// current levels which of them appear. A tap goes from the icon's button through the listener set
// in Listen to ShowUpgradeHint, which moves the one shared bubble and starts its timer. SetData
// must run before Listen, because the listener keeps the type the icon has at that moment.
void PlayerUpgradeIcon::SetData(const std::string& sprite, int level, PlayerUpgradeType type, bool showLevel) {
  if (Engine::UI::Image* icon = _icon.Get()) icon->SetSprite(sprite);
  _type = type;
  SetLevel(level);
  if (Engine::UI::Label* label = _level.Get()) label->GetGameObject()->SetActive(showLevel);
}

void PlayerUpgradeIcon::SetLevel(int level) {
  if (Engine::UI::Label* label = _level.Get()) label->SetText(std::to_string(level));
}

void PlayerUpgradeIcon::Show() { GetGameObject()->SetActive(true); }
void PlayerUpgradeIcon::Hide() { GetGameObject()->SetActive(false); }

void PlayerUpgradeIcon::Listen(KnownUpgradesUI& panel) {
  Engine::UI::Button* button = _button.Get();
  if (button == nullptr) return;
  // The listener holds a handle and looks the panel up at each tap, so a tap after the panel is
  // gone does nothing.
  const Engine::Ref<KnownUpgradesUI> target = &panel;
  const PlayerUpgradeType type = _type;
  button->OnClick().AddListener([target, type] {
    if (KnownUpgradesUI* found = target.Get()) found->ShowUpgradeHint(type);
  });
}

// The type is not among the visited fields; it comes from SetData.
void PlayerUpgradeIcon::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_icon", _icon, Engine::Optional);
  visitor.Field("_level", _level, Engine::Optional);
  visitor.Field("_button", _button, Engine::Optional);
}

void PlayerUpgradeHint::Show(const std::string& description) {
  if (Engine::UI::Label* label = _description.Get()) label->SetText(description);
  // Ends the timer of an earlier tap. With taps at 0 and 1.5 seconds the bubble closes at 3.5; the
  // old timer would have closed it at 2.
  _tween.Kill();
  GetGameObject()->SetActive(true);
  const Engine::Ref<Engine::GameObject> self = GetGameObject();
  _tween = Engine::Tween::Default().DelayedCall(
      ShowSeconds, [self] {
        if (Engine::GameObject* object = self.Get()) object->SetActive(false);
      },
      true);
}

// Awake calls this too, so it also runs before any timer has been started.
void PlayerUpgradeHint::Hide() {
  _tween.Kill();
  GetGameObject()->SetActive(false);
}

void PlayerUpgradeHint::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_description", _description, Engine::Optional);
}

void KnownUpgradesUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  // If the upgrades are not found, the pointer stays null and both Init and Show count every level
  // as 0.
  if (auto* scene = Container::SceneContainer::Instance()) scene->SafeGetComponent(_playerUpgrades);
  _icons.clear();
  const PlayerUpgradeIcon* prefab = _upgradeIconPrefab.Get();
  Engine::GameObject* layout = _layout.Get();
  const Data::PlayerBonusesConfig* bonuses = _playerBonusesConfig.Get();
  // When one of the three is absent the panel has no icons, but its view entity is still made
  // below.
  if (prefab != nullptr && layout != nullptr && bonuses != nullptr) {
    for (const PlayerUpgradeType type : Data::PlayerDataSerializer::PlayerUpgradeAsArray) {
      const auto entry = bonuses->Icons.find(type);
      if (entry == bonuses->Icons.end()) {
        Engine::Log::Error("KnownUpgradesUI: no icon for the upgrade " +
                           std::string(Data::PlayerUpgrades::UpgradeTypeToString(type)) + "; it is left out");
        continue;
      }
      const int level = _playerUpgrades != nullptr ? _playerUpgrades->BonusLevels[type] : 0;
      // Made under the layout in the order of the list. The map sorts by type, so its order says
      // nothing about the order on screen.
      auto* icon = Engine::Instantiate(*prefab->GetGameObject(), &layout->GetTransform()).GetComponent<PlayerUpgradeIcon>();
      icon->SetData(entry->second.AvailableIcon, level, type, level > 1);
      icon->Hide();
      icon->Listen(*this);
      _icons[type] = icon;
    }
  }
  world.GetPool<KnownUpgradesView>().Add(world.NewEntity()).View = this;
}

// Levels are read anew on each call, so icons made in Init with old levels are put right before
// the panel appears.
void KnownUpgradesUI::Show() {
  for (const auto& [type, ref] : _icons) {
    PlayerUpgradeIcon* icon = ref.Get();
    if (icon == nullptr) continue;
    const int level = _playerUpgrades != nullptr ? _playerUpgrades->BonusLevels[type] : 0;
    // Level 1 of StrongWall is the plain wall, so its icon first appears at level 2, with the
    // number 2.
    const bool plainWall = type == PlayerUpgradeType::StrongWall && level == 1;
    if (type == PlayerUpgradeType::Money || level <= 0 || plainWall) {
      icon->Hide();
      continue;
    }
    icon->SetLevel(level);
    // SetData chose the label's visibility from the level at Init, so it is set again: an upgrade
    // that went from 1 to 2 now needs its number.
    if (Engine::UI::Label* label = icon->GetLevelLabel()) label->GetGameObject()->SetActive(level > 1);
    icon->Show();
  }
  if (Engine::GameObject* panel = _knownUpgradesObject.Get()) panel->SetActive(true);
}

void KnownUpgradesUI::Hide() {
  if (Engine::GameObject* panel = _knownUpgradesObject.Get()) panel->SetActive(false);
}

void KnownUpgradesUI::ShowUpgradeHint(PlayerUpgradeType type) {
  PlayerUpgradeHint* hint = _hint.Get();
  const Data::PlayerBonusesConfig* bonuses = _playerBonusesConfig.Get();
  const auto icon = _icons.find(type);
  // A type skipped in Init has no icon, and so no place to put the bubble.
  if (hint == nullptr || bonuses == nullptr || icon == _icons.end() || icon->second.Get() == nullptr) return;
  const auto entry = bonuses->Icons.find(type);
  if (entry == bonuses->Icons.end()) return;
  // The position is read at the tap, so the bubble follows wherever the layout has put the icon: y
  // 300 with an offset of 80 gives 380.
  glm::vec3 at = icon->second->GetGameObject()->GetTransform().GetPosition();
  at.y += _yHintOffset;
  hint->GetGameObject()->GetTransform().SetPosition(at);
  hint->Show(entry->second.Description);
}

// The upgrades pointer and the icon map are not visited, since Init fills them at run time.
void KnownUpgradesUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_knownUpgradesObject", _knownUpgradesObject, Engine::Optional);
  visitor.Field("_layout", _layout, Engine::Optional);
  visitor.Field("_upgradeIconPrefab", _upgradeIconPrefab, Engine::Optional);
  visitor.Field("_playerBonusesConfig", _playerBonusesConfig, Engine::Optional);
  visitor.Field("_hint", _hint, Engine::Optional);
  visitor.Field("_yHintOffset", _yHintOffset, Engine::Optional);
}

}  // namespace Modules::QX::PlayerUpgrade
