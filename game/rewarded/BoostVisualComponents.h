// The effect objects of the two boosts. A bought boost plays its object's animation; the clip's
// event is the moment the effect lands (the frost takes hold, the strike hits), so the look and
// the effect stay together whatever the clip's timing.
#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "framework/viewhub/ViewComponent.h"


namespace Modules::QX::Rewarded {

class FrostVisualComponent final : public Engine::CloneComponent<FrostVisualComponent, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view Trigger = "frost";
  static constexpr std::string_view EffectEvent = "DoFrostEvent";

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnAnimationEvent(std::string_view name) override;
  void PlayAnimation();
  // A new entity with DoEnemyFrostSignal.
  void DoFrostEvent();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Anim::Animator> _animator;
  Engine::Ecs::World* _world = nullptr;
};

class AirStrikeVisualComponent final
    : public Engine::CloneComponent<AirStrikeVisualComponent, ViewHub::ViewComponent> {
 public:
  static constexpr std::string_view Trigger = "airStrike";
  static constexpr std::string_view EffectEvent = "DoDamageEvent";

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnAnimationEvent(std::string_view name) override;
  void PlayAnimation();
  // A new entity with AirStrikeDamageSignal.
  void DoDamageEvent();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Anim::Animator> _animator;
  Engine::Ecs::World* _world = nullptr;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::FrostVisualComponent, "Modules.QX.Rewarded.FrostVisualComponent");
LF_TYPE_NAME(Modules::QX::Rewarded::AirStrikeVisualComponent, "Modules.QX.Rewarded.AirStrikeVisualComponent");
