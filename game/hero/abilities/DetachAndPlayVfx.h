// A burst effect that outlives its owner: played from an event bound in content (an ultimate
// projectile's burst), it is set upright, taken off its parent and played, so that it finishes
// where it started even when the owner is destroyed in the same frame.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/fx/ParticleSystem.h"

namespace Modules::QX::PlayerHeroes {

class DetachAndPlayVfx final : public Engine::CloneComponent<DetachAndPlayVfx> {
 public:
  void Play();
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::Fx::ParticleSystem> _vfx;
};

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::DetachAndPlayVfx, "Modules.QX.PlayerHeroes.DetachAndPlayVfx");
