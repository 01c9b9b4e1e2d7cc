// The warning sign over a shooter about to fire: shown by the shooter's attack animation and
// hidden again a second later. A new warning restarts the second.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Handles.h"

namespace Engine {
class GameObject;
}

namespace Modules::QX::Enemies {

class ShooterShowSign : public Engine::CloneComponent<ShooterShowSign> {
 public:
  static constexpr float ShowSeconds = 1.0f;

  ShooterShowSign() = default;
  // A copy runs no timer of the original's.
  ShooterShowSign(const ShooterShowSign& other) : CloneComponent(other), _attackSign(other._attackSign) {}
  ShooterShowSign& operator=(const ShooterShowSign&) = delete;

  void Show();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _attackSign;
  Engine::Tween::TweenHandle _signTween;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::ShooterShowSign, "Modules.QX.Enemies.ShooterShowSign");
