// The landing marker of an enemy projectile: a ground mark whose fill grows from nothing to full
// size over the projectile's flight, so the player sees where and when it will land.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine {
class GameObject;
}

namespace Modules::QX::Enemies {

class HitArea : public Engine::CloneComponent<HitArea> {
 public:
  // The fill's scale goes from 0 to its full size on every axis in `time` seconds of game time,
  // linearly; the 0 is applied at once.
  void StartAnimation(float time);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _fill;
  float _toScale = 1.0f;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::HitArea, "Modules.QX.Enemies.HitArea");
