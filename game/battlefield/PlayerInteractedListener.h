// The hold timer of a battlefield item (a ladder or a barrel): while something stands in the
// item's trigger a round bar fills, and when the hold time has run out the item's entity gets
// PlayerInteractedSignal once and the timer switches itself off. The hold time is the item's
// base time less the DecreasesActiveItemActivation upgrade's decrease.
//
// It counts in the engine's per-frame update, outside the systems' run, so the whole next run
// sees the signal. Who may enter the trigger is left to the physics layers of the content: the
// hero's, since the hero plays its drop animation on the signal.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Image.h"
#include "framework/viewhub/ViewComponent.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {

class PlayerInteractedListener
    : public Engine::CloneComponent<PlayerInteractedListener, ViewHub::ViewComponent> {
 public:
  enum class InteractionType : int { Ladder = 0, Barrel = 1 };

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void Update() override;

  float GetRemainingTime() const { return _remainingTime; }
  bool IsInTrigger() const { return _stayInTrigger; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  float HoldTime() const;

  InteractionType _type = InteractionType::Ladder;
  Engine::Ref<Data::GameConfig> _config;
  Engine::Ref<Data::PlayerBonusesConfig> _playerBonuses;
  Engine::Ref<Engine::UI::Image> _fill;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::PackedEntity _entity;
  bool _stayInTrigger = false;
  float _remainingTime = 0.0f;  // seconds
  float _startTime = 0.0f;      // the full hold time of the current attempt
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
};

}  // namespace Modules::QX::Enemies

template <>
struct Engine::EnumNames<Modules::QX::Enemies::PlayerInteractedListener::InteractionType> {
  static constexpr EnumValue Values[] = {{"Ladder", 0}, {"Barrel", 1}};
};

LF_TYPE_NAME(Modules::QX::Enemies::PlayerInteractedListener, "Modules.QX.Enemies.PlayerInteractedListener");
