// Content registration of the animation module.
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Registry.h"

namespace Engine::Anim {

void RegisterAnimTypes() {
  Content::Registry::RegisterComponent<Animator>();
  Content::Registry::RegisterAsset<AnimatorController>();
}

}  // namespace Engine::Anim
