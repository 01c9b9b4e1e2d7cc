// Content registration of the render module.
#include "engine/render/RenderTypes.h"

#include "engine/content/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/VirtualCamera.h"

namespace Engine::Render {

// Registers Material as an asset and the four other types as components with the content registry.
// A further render type that content is to name needs its own line here.
void RegisterRenderTypes() {
  Content::Registry::RegisterAsset<Material>();
  Content::Registry::RegisterComponent<MeshRenderer>();
  Content::Registry::RegisterComponent<OutlineEffect>();
  Content::Registry::RegisterComponent<SceneRenderSettings>();
  Content::Registry::RegisterComponent<VirtualCamera>();
}

}  // namespace Engine::Render
