// The lobby talent button's badge.
#include "game/meta/TalentLobbyButtonUI.h"

#include "engine/ecs/World.h"
#include "game/meta/Components.h"

namespace Modules::QX::PlayerTalents::UI {

// Announces the button to the ECS world and switches its badge image. The view and the tag go on
// two separate entities because the update check deletes the tag's entity once handled; on a
// shared entity the view would go with it.
void TalentLobbyButtonUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  world.GetPool<Components::TalentLobbyButtonView>().Add(world.NewEntity()).View = this;
  world.GetPool<Components::TalentLobbyButtonShownTag>().Add(world.NewEntity());
  Hide();
}

void TalentLobbyButtonUI::Show() {
  if (Engine::UI::Image* badge = _updateIcon.Get()) badge->SetEnabled(true);
}

void TalentLobbyButtonUI::Hide() {
  if (Engine::UI::Image* badge = _updateIcon.Get()) badge->SetEnabled(false);
}

void TalentLobbyButtonUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // Optional, so Show and Hide test the reference and do nothing without a badge.
  visitor.Field("_updateIcon", _updateIcon, Engine::Optional);
}

}  // namespace Modules::QX::PlayerTalents::UI
