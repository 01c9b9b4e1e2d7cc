// Collecting the level's reset hooks once, at spawn.
#include "game/flow/UpdateOnLoadCollector.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ecs/World.h"
#include "game/flow/UpdateOnLoad.h"

namespace Modules::QX::Flow {

// Walks the loaded scenes in order, root by root, and appends what each root's hierarchy holds, so
// the hook list follows scene order, then root order.
void UpdateOnLoadCollector::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                       bool /*parentOnScene*/) {
  auto& hooks = world.GetPool<Components::UpdateOnLoad>().GetOrAdd(entity).UpdateOnLoads;
  // The entity may already hold the component; without this a second init would list its hooks
  // twice.
  hooks.clear();
  std::vector<UpdateOnLoad*> found;
  for (int i = 0; i < Engine::SceneManager::GetSceneCount(); ++i) {
    const Engine::Scene& scene = Engine::SceneManager::GetSceneAt(i);
    if (!scene.IsLoaded()) continue;
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
      // The buffer serves all roots, so it is emptied to keep earlier roots' hooks from being
      // added again.
      found.clear();
      root->GetComponentsInChildren<UpdateOnLoad>(found, /*includeInactive=*/true);
      hooks.insert(hooks.end(), found.begin(), found.end());
    }
  }
}

std::string_view UpdateOnLoadCollector::GetTypeName() const { return Engine::TypeName<UpdateOnLoadCollector>(); }

}  // namespace Modules::QX::Flow
