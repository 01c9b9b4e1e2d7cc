// The ultimate's button, a part of the play screen. Hidden from the start and again each time
// its screen is shown, when it asks the decider (UltimateUIShownTag); the decider shows it with
// the current hero's icon only once the SuperAttack rank talent is bought. A press calls the
// ultimate and hides the button until its screen is shown again. A hero without an icon of its
// own gets the button with its picture hidden.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/uicore/AUIEntity.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::PlayerHeroes::UI {

class UltimateButtonUI final : public Engine::CloneComponent<UltimateButtonUI, UICore::AUIEntity> {
 public:
  // The button's icon (a sprite name) per hero.
  struct UltimateSprites : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, std::string> {};

  UltimateButtonUI() = default;
  // A copy belongs to no screen until it is initialised itself.
  UltimateButtonUI(const UltimateButtonUI& other)
      : CloneComponent(other), _icon(other._icon), _ultimate(other._ultimate), _ultimateSprites(other._ultimateSprites) {}
  UltimateButtonUI& operator=(const UltimateButtonUI&) = delete;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound in content to the screen's show event.
  void OnShow();
  void Show(Data::PlayerSkinType skin);
  void ButtonPressed();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void SetShown(bool shown);

  Engine::Ref<Engine::UI::Image> _icon;
  Engine::Ref<Engine::UI::Button> _ultimate;
  UltimateSprites _ultimateSprites;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::PackedEntity _screen;
};

}  // namespace Modules::QX::PlayerHeroes::UI

LF_TYPE_NAME(Modules::QX::PlayerHeroes::UI::UltimateButtonUI, "Modules.QX.PlayerHeroes.UI.UltimateButtonUI");
