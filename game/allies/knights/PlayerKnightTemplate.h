// The knight's entity template. A thrown knight flies first and becomes a knight on landing; a
// raised one plays its rise first. Until then its entity holds only the point it will stand on,
// so no knight system sees it. A spawned knight stands with full health, its bar hidden, its
// navigation agent tuned but never sent anywhere, and enemies may strike it in melee. The script
// stays on its object after the spawn, since the object serves one knight after another (see
// KnightPool).
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/viewhub/ViewElement.h"

namespace Engine::Nav {
class NavMeshAgent;
}
namespace Modules::QX::Data {
class PlayerAssistantsConfig;
}

namespace Modules::QX::PlayerAssistants {

class PlayerKnightAnimation;

class PlayerKnightTemplate : public Engine::CloneComponent<PlayerKnightTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  // Flies for `flyTime` seconds of game time, then becomes the knight of `entity`.
  void CatapultSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world, float flyTime);
  // Rises for `waitTime` seconds of game time, then becomes the knight of `entity`.
  void NecromancySpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world, float waitTime);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void SpawnAfter(Engine::Ecs::Entity entity, Engine::Ecs::World& world, float seconds);

  Engine::Ref<Engine::UI::Slider> _hpBar;
  Engine::Ref<PlayerKnightAnimation> _animations;
  Engine::Ref<Data::PlayerAssistantsConfig> _playerAssistantsConfig;
  Engine::Ref<Engine::Nav::NavMeshAgent> _agent;
};

}  // namespace Modules::QX::PlayerAssistants

LF_TYPE_NAME(Modules::QX::PlayerAssistants::PlayerKnightTemplate,
             "Modules.QX.PlayerAssistants.EntityTemplate.PlayerKnightTemplate");
