// The entity template of an ultimate projectile (the smoke bomb, the fireball, the bazooka
// shell). It belongs to the level, so an in-place restart takes it away, and it carries the
// burst event that content binds to its effects.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Event.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::QX::PlayerHeroes::EntityTemplates {

class UltimateBulletTemplate final : public Engine::CloneComponent<UltimateBulletTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  Engine::UI::Event<>& OnDestroyEvent() { return _onDestroy; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::UI::Event<> _onDestroy;
};

}  // namespace Modules::QX::PlayerHeroes::EntityTemplates

LF_TYPE_NAME(Modules::QX::PlayerHeroes::EntityTemplates::UltimateBulletTemplate,
             "Modules.QX.PlayerHeroes.EntityTemplates.UltimateBulletTemplate");
