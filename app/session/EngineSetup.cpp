// The engine modules' registrations and frame hooks.
#include "app/session/EngineSetup.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animators.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/content/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/fx/Effects.h"
#include "engine/fx/FxTypes.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UiTypes.h"

namespace Lanternfold {

void RegisterEngineTypes(const std::filesystem::path& contentRoot) {
  static const bool registered = [] {
    Engine::Anim::RegisterAnimTypes();
    Engine::Fx::RegisterFxTypes();
    Engine::Audio::RegisterAudioTypes();
    Engine::UI::RegisterUiTypes();
    using Engine::Content::Registry;
    Registry::RegisterComponent<Engine::BoxCollider>();
    Registry::RegisterComponent<Engine::SphereCollider>();
    Registry::RegisterComponent<Engine::CapsuleCollider>();
    Registry::RegisterComponent<Engine::Rigidbody>();
    Registry::RegisterComponent<Engine::Nav::NavMeshSource>();
    Registry::RegisterComponent<Engine::Nav::NavMeshSurface>();
    Registry::RegisterComponent<Engine::Nav::NavMeshAgent>();
    Registry::RegisterComponent<Engine::Nav::NavMeshObstacle>();
    return true;
  }();
  (void)registered;
  // Clips name their files relative to the content root, which a session may move.
  Engine::Audio::SetClipRoot(contentRoot);
}

void InstallEngineHooks(Engine::Runtime& runtime) {
  Engine::Anim::InstallAnimators(runtime);
  Engine::Fx::InstallEffects(runtime);
  Engine::UI::InstallUi(runtime);
  // Headless sessions still advance playback so that sources finish on time.
  Engine::Audio::InstallNullAudio(runtime);
}

}  // namespace Lanternfold
