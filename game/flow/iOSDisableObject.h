// Names an object meant to be switched off on one mobile platform. The game ships the object as
// it is everywhere, so enabling the script does nothing; the field stays for the content.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Modules::QX::Flow {

class iOSDisableObject final : public Engine::CloneComponent<iOSDisableObject> {
 public:
  void OnEnable() override {}

  void VisitFields(Engine::FieldVisitor& visitor) override {
    CloneComponent::VisitFields(visitor);
    visitor.Field("_gameObject", _gameObject, Engine::Optional);
  }

 private:
  Engine::Ref<Engine::GameObject> _gameObject;
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::iOSDisableObject, "Modules.QX.Flow.iOSDisableObject");
