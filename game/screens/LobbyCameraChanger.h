// A lobby button that hands the view to another bound camera, without a look-at or follow
// target of its own.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"
#include "framework/uicore/WordEventButton.h"

namespace Modules::QX::Screens {

class LobbyCameraChanger final : public Engine::CloneComponent<LobbyCameraChanger, UICore::WordEventButton> {
 public:
  void SetCameraId(int id) { _cameraId = id; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 protected:
  void Do() override;

 private:
  int _cameraId = 0;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::LobbyCameraChanger, "Modules.QX.Screens.LobbyCameraChanger");
