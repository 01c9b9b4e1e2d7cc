// The screen parts that only turn a tap or a show into a request entity: the button that opens
// the settings (in the lobby and on the HUD), the one that closes them, and the settings
// screen's own show hook, bound in the scene to the screen's show event.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Settings {

class SettingsButtonUI final : public Engine::CloneComponent<SettingsButtonUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void OnDestroy() override;
  // A new entity with ShowSettingsScreenTag.
  void Click();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ecs::World* _world = nullptr;
};

class CloseSettingsButtonUI final : public Engine::CloneComponent<CloseSettingsButtonUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void OnDestroy() override;
  // A new entity with CloseSettingsTag.
  void Click();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ecs::World* _world = nullptr;
};

class SettingsUI final : public Engine::CloneComponent<SettingsUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // A new entity with SettingsShownTag.
  void Show();

 private:
  Engine::Ecs::World* _world = nullptr;
};

// The world a part was given, when it still runs: parts outlive nothing, but a tap may come
// after the game scene's world is gone.
Engine::Ecs::World* LiveWorld(Engine::Ecs::World* world);

}  // namespace Modules::QX::Settings

LF_TYPE_NAME(Modules::QX::Settings::SettingsButtonUI, "Modules.QX.Settings.SettingsButtonUI");
LF_TYPE_NAME(Modules::QX::Settings::CloseSettingsButtonUI, "Modules.QX.Settings.CloseSettingsButtonUI");
LF_TYPE_NAME(Modules::QX::Settings::SettingsUI, "Modules.QX.Settings.SettingsUI");
