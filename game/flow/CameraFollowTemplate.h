// The entity template of a play-camera follow object that level content brings along: its entity
// gets CameraFollowTag, so the camera set-up makes no follow object of its own.
#pragma once

#include "framework/viewhub/ViewElement.h"

namespace Modules::QX::Flow {

class CameraFollowTemplate final : public Engine::CloneComponent<CameraFollowTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::CameraFollowTemplate, "Modules.QX.Flow.CameraFollowTemplate");
