// Finding the game's entity world.
#include "app/bot/GameWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/ecs/EcsStartup.h"

namespace Lanternfold::Bot {

// Looks through the active scene's root objects, not their children, for an EcsStartup and returns
// the first one's world; null when no scene is loaded or no root has one.
Engine::Ecs::World* FindGameWorld() {
  if (Engine::SceneManager::GetSceneCount() == 0) return nullptr;
  for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (auto* startup = root->GetComponent<Modules::Ecs::EcsStartup>()) return startup->GetWorld();
  }
  return nullptr;
}

}  // namespace Lanternfold::Bot
