// The floating damage numbers over an enemy: a hit's damage rises from the label's start, tilted
// at random, and fades; a crit shows on its own label and lingers a little longer. A new number
// finishes the one still in the air at once.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/tween/Handles.h"
#include "framework/viewhub/ViewComponent.h"

namespace Engine::UI {
class Label;
}

namespace Modules::QX::Enemies {

class ShowTakenDamageComponent
    : public Engine::CloneComponent<ShowTakenDamageComponent, ViewHub::ViewComponent> {
 public:
  static constexpr float DamageHold = 0.1f;
  static constexpr float CritHold = 0.2f;

  ShowTakenDamageComponent() = default;
  // A copy runs no animation of the original's.
  ShowTakenDamageComponent(const ShowTakenDamageComponent& other)
      : CloneComponent(other), _damage(other._damage), _crit(other._crit), _localPos(other._localPos) {}
  ShowTakenDamageComponent& operator=(const ShowTakenDamageComponent&) = delete;

  void EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool parentOnScene) override;

  void ShowDamage(float value);
  void OnCrit(float value);

  // The text a damage shows: the value rounded to the nearest whole number, halves to even.
  static std::string DamageText(float value);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Animate(Engine::UI::Label& label, float hold);

  Engine::Ref<Engine::UI::Label> _damage;
  Engine::Ref<Engine::UI::Label> _crit;
  glm::vec3 _localPos{0.0f};
  Engine::Tween::SequenceHandle _tween;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::ShowTakenDamageComponent, "Modules.QX.Enemies.ShowTakenDamageComponent");
