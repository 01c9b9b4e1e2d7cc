// Playing a burst free of its owner.
#include "game/hero/abilities/DetachAndPlayVfx.h"

#include "engine/core/GameObject.h"

namespace Modules::QX::PlayerHeroes {

// Straightens the effect to the identity rotation before detaching and playing it, and does
// nothing when no effect is set.
void DetachAndPlayVfx::Play() {
  Engine::Fx::ParticleSystem* vfx = _vfx.Get();
  if (vfx == nullptr) return;
  vfx->GetGameObject()->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  vfx->DetachAndPlay();
}

void DetachAndPlayVfx::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // Optional, which is why Play checks for null.
  visitor.Field("_vfx", _vfx, Engine::Optional);
}

}  // namespace Modules::QX::PlayerHeroes
