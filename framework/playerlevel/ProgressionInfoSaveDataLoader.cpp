// The progress loader's awakening.
#include "framework/playerlevel/ProgressionInfoSaveDataLoader.h"

#include "engine/core/GameObject.h"
#include "framework/playerlevel/ProgressionInfo.h"

namespace Modules::PlayerLevel {

void ProgressionInfoSaveDataLoader::Awake() {
  ProgressionInfo::Load();
  // Both removals are deferred: the object is still being awoken.
  switch (_afterLoad) {
    case AfterLoadAction::RemoveGameObject:
      Engine::Destroy(GetGameObject());
      break;
    case AfterLoadAction::RemoveComponent:
      Engine::Destroy(this);
      break;
    case AfterLoadAction::DoNothing:
      break;
  }
}

void ProgressionInfoSaveDataLoader::VisitFields(Engine::FieldVisitor& visitor) {
  Engine::Behaviour::VisitFields(visitor);
  visitor.Field("_afterLoad", _afterLoad, Engine::Optional);
}

}  // namespace Modules::PlayerLevel
