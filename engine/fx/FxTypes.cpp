// Content registration of the effects module.
#include "engine/fx/FxTypes.h"

#include "engine/content/Registry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

namespace Engine::Fx {

void RegisterFxTypes() {
  Content::Registry::RegisterComponent<ParticleSystem>();
  Content::Registry::RegisterComponent<TrailRenderer>();
}

}  // namespace Engine::Fx
