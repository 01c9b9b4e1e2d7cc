// The game scene's table of virtual cameras by int id (0 play, 1 lobby, and those the upgrade
// showcase borrows). Ids need not be unique: cameras that share one switch together.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/VirtualCamera.h"

namespace Modules::CameraUtils {

struct CameraIDEntry {
  int ID = 0;
  Engine::Ref<Engine::Render::VirtualCamera> Camera;

  void VisitFields(Engine::FieldVisitor& visitor) {
    visitor.Field("ID", ID);
    visitor.Field("Camera", Camera, Engine::Optional);
  }
};

class CameraBindings : public Engine::CloneComponent<CameraBindings> {
 public:
  void VisitFields(Engine::FieldVisitor& visitor) override {
    CloneComponent::VisitFields(visitor);
    visitor.Field("Cameras", Cameras, Engine::Optional);
  }

  std::vector<CameraIDEntry> Cameras;
};

}  // namespace Modules::CameraUtils

LF_TYPE_NAME(Modules::CameraUtils::CameraBindings, "Modules.CameraUtils.CameraBindings");
