// The renderer's hand-over and the on-screen test.
#include "framework/physics/RendererComponent.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Screen.h"
#include "framework/physics/Components.h"

namespace Modules::Physics {

// Hands the renderer reference to the entity at spawn; apart from that, a free function projects a
// renderer's position through the current camera and compares it with the view's bounds. The test
// keeps no state and works out the camera matrices anew on each call.
void RendererComponent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world, bool /*parentOnScene*/) {
  world.GetPool<RendererRef>().GetOrAdd(entity).Ref = _renderer;
}

void RendererComponent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_renderer", _renderer, Engine::Optional);
}

bool IsVisibleOnScreen(const Engine::Render::MeshRenderer& renderer) {
  if (!renderer.IsActiveAndEnabled()) return false;
  const Engine::Transform* transform = renderer.GetTransform();
  if (transform == nullptr) return false;
  const Engine::Render::VirtualCamera* live = Engine::Render::CameraBrain::LiveCamera();
  const Engine::Render::CameraPose pose =
      live != nullptr ? Engine::Render::PoseOf(*live) : Engine::Render::FallbackPose();
  const glm::vec2 screen = Engine::UI::Screen::Size();
  // A screen without height would divide by zero, so it counts as square.
  const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
  // The view matrix applies first, then the projection, taking a world position straight to clip
  // space.
  const glm::mat4 viewProjection = Engine::Render::ProjectionMatrix(pose, aspect) * Engine::Render::ViewMatrix(pose);

  // Mirrored objects have negative scale, which would spoil the search for the largest axis.
  const glm::vec3 scale = glm::abs(transform->GetLossyScale());
  // A scale of (2, 1, 4) gives a radius of 2.
  const float radius = 0.5f * std::max({scale.x, scale.y, scale.z});
  const glm::vec4 centre = viewProjection * glm::vec4(transform->GetPosition(), 1.0f);
  if (centre.w <= 0.0f) return false;  // behind the camera
  // In clip space a sphere of radius r widens the side bounds by r times the projection's scale.
  const float margin = radius * std::max(viewProjection[0][0], viewProjection[1][1]);
  return std::abs(centre.x) <= centre.w + margin && std::abs(centre.y) <= centre.w + margin &&
         centre.z >= -centre.w - margin && centre.z <= centre.w + margin;
}

}  // namespace Modules::Physics
