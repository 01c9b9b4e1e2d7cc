// The frame-rate lock.
#include "framework/app/FPSLocker.h"

#include "framework/app/ApplicationSettings.h"

namespace Modules::App {

void FPSLocker::Awake() {
  ApplicationSettings::VSyncCount = 0;
  ApplicationSettings::TargetFrameRate = _targetFPS;
  // Deferred: the object is still being awoken.
  Engine::Destroy(this);
}

void FPSLocker::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Behaviour::VisitFields(visitor);
  visitor.Field("_targetFPS", _targetFPS, Engine::Optional);
  visitor.Field("_lockInEditor", _lockInEditor, Engine::Optional);
}

}  // namespace Modules::App
