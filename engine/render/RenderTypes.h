// Registers the render types that content may name ("Engine.MeshRenderer", "Engine.Material",
// "Engine.RenderSettings", "Engine.VirtualCamera", "Engine.OutlineEffect") with the content
// registry; call before content loads. Headless runs register them too: the renderers are state
// either way.
#pragma once

namespace Engine::Render {

void RegisterRenderTypes();

}  // namespace Engine::Render
