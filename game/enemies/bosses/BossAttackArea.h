// The marker on the ground under a melee boss: shown while the boss's blow winds up, its mask
// sliding from 0 to its end height over the wind-up, and hidden again at the blow, where the
// area leaves a hit effect behind. It starts hidden.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine {
class GameObject;
}
namespace Engine::Fx {
class ParticleSystem;
}

namespace Modules::QX::Enemies {

class BossAttackArea : public Engine::CloneComponent<BossAttackArea, Engine::Behaviour> {
 public:
  void Awake() override;

  void Show();
  void Hide();
  // The mask's local y jumps to 0 and slides linearly to its end height in `time` seconds.
  void StartAnimation(float time);
  // A copy of the hit effect, made here, left behind and played.
  void PlayHit();

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Fx::ParticleSystem> _onHit;
  Engine::Ref<Engine::GameObject> _mask;
  float _toMove = -3.0f;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::BossAttackArea, "Modules.QX.Enemies.BossAttackArea");
