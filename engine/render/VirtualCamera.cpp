// Virtual cameras and the registry of the enabled ones.
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Engine::Render {

void VirtualCamera::OnEnable() { CameraBrain::Add(*this); }

void VirtualCamera::OnDisable() { CameraBrain::Remove(*this); }

void VirtualCamera::VisitFields(FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("Priority", _priority, Optional);
  visitor.Field("Follow", _follow.ObjectRef(), Optional);
  visitor.Field("LookAt", _lookAt.ObjectRef(), Optional);
  visitor.Field("FieldOfView", _fieldOfView, Optional);
  visitor.Field("FollowOffset", _followOffset, Optional);
}

std::vector<ObjectId>& CameraBrain::Enabled() {
  static std::vector<ObjectId> enabled;
  return enabled;
}

void CameraBrain::Add(const VirtualCamera& camera) {
  // Enabled again, a camera moves to the back: it is then the latest among its equals.
  Remove(camera);
  Enabled().push_back(camera.GetId());
}

void CameraBrain::Remove(const VirtualCamera& camera) { std::erase(Enabled(), camera.GetId()); }

VirtualCamera* CameraBrain::LiveCamera() {
  VirtualCamera* live = nullptr;
  for (const ObjectId id : Enabled()) {
    // Ids are weak: a camera freed without its callbacks simply no longer resolves.
    auto* camera = dynamic_cast<VirtualCamera*>(ResolveObject(id));
    if (camera != nullptr && (live == nullptr || camera->GetPriority() >= live->GetPriority())) {
      live = camera;
    }
  }
  return live;
}

}  // namespace Engine::Render
