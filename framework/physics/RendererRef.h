// The renderer of an entity's object, put on the entity by its RendererComponent, and the test
// of whether that renderer shows on screen.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/render/MeshRenderer.h"

namespace Modules::Physics {

struct RendererRef {
  Engine::Ref<Engine::Render::MeshRenderer> Ref;
};

// Drawn now and inside the view of the camera the screen shows (the live virtual camera, else
// the renderer's fallback overview), at the screen's aspect. The object's bounds are taken as
// a sphere around its position as large as its largest scale, since primitives are unit sized.
bool IsVisibleOnScreen(const Engine::Render::MeshRenderer& renderer);

}  // namespace Modules::Physics

LF_TYPE_NAME(Modules::Physics::RendererRef, "Modules.Physics.RendererRef");
