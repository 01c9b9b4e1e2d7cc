// A scene object that loads the stored progress when it awakens, then tidies itself away as
// `_afterLoad` says: the script alone, its whole object, or neither.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Modules::PlayerLevel {

enum class AfterLoadAction : int {
  RemoveComponent = 0,
  RemoveGameObject = 1,
  DoNothing = 2,
};

class ProgressionInfoSaveDataLoader : public Engine::CloneComponent<ProgressionInfoSaveDataLoader> {
 public:
  void Awake() override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

  AfterLoadAction GetAfterLoad() const { return _afterLoad; }
  void SetAfterLoad(AfterLoadAction action) { _afterLoad = action; }

 private:
  AfterLoadAction _afterLoad = AfterLoadAction::RemoveComponent;
};

}  // namespace Modules::PlayerLevel

template <>
struct Engine::EnumNames<Modules::PlayerLevel::AfterLoadAction> {
  static constexpr EnumValue Values[] = {{"RemoveComponent", 0}, {"RemoveGameObject", 1}, {"DoNothing", 2}};
};

LF_TYPE_NAME(Modules::PlayerLevel::ProgressionInfoSaveDataLoader, "Modules.PlayerLevel.ProgressionInfoSaveDataLoader");
