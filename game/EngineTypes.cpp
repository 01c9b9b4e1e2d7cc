// Registers the engine types the game's content names.
#include "game/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/Registry.h"
#include "engine/fx/FxTypes.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace Modules::QX {

// Makes engine components available to content in two ways: animation, effects, audio, UI and
// render types come through one register function per module, while colliders, the rigidbody and
// the navigation components are listed singly. It has no guard against a second run;
// RegisterGameTypes calls it from inside a run-once initializer.
void RegisterEngineTypes() {
  Engine::Anim::RegisterAnimTypes();
  Engine::Fx::RegisterFxTypes();
  Engine::Audio::RegisterAudioTypes();
  Engine::UI::RegisterUiTypes();
  Engine::Render::RegisterRenderTypes();
  using Engine::Content::Registry;
  // Another collider or navigation component needs its own line here before content can name it.
  Registry::RegisterComponent<Engine::BoxCollider>();
  Registry::RegisterComponent<Engine::SphereCollider>();
  Registry::RegisterComponent<Engine::CapsuleCollider>();
  Registry::RegisterComponent<Engine::Rigidbody>();
  Registry::RegisterComponent<Engine::Nav::NavMeshSource>();
  Registry::RegisterComponent<Engine::Nav::NavMeshSurface>();
  Registry::RegisterComponent<Engine::Nav::NavMeshAgent>();
  Registry::RegisterComponent<Engine::Nav::NavMeshObstacle>();
}

}  // namespace Modules::QX
