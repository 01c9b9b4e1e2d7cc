// Keeps its object level with another one along x: from where it started, it moves sideways
// with the followed object's x and keeps its own height and depth.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/TransformRef.h"

namespace Modules::QX::Flow {

class FollowObjectXAxis final : public Engine::CloneComponent<FollowObjectXAxis> {
 public:
  void Start() override;
  void Update() override;

  void SetToFollow(const Engine::Transform* target) { _toFollow = target; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Render::TransformRef _toFollow;
  glm::vec3 _start{0.0f};
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::FollowObjectXAxis, "Modules.QX.Flow.FollowObjectXAxis");
