// One mark of the lobby's world progress panel: an ordinary level or a checkpoint, each with
// an active and an inactive look, or the boss mark, which looks the same whatever the progress.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Screens {

enum class ProgressElementType : int { Common = 0, Checkpoint = 1, Boss = 2 };

class ProgressElement final : public Engine::CloneComponent<ProgressElement, Engine::Behaviour> {
 public:
  void Activate();
  void Deactivate();

  void SetType(ProgressElementType type) { _type = type; }
  void SetLooks(Engine::GameObject* active, Engine::GameObject* inactive);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void Show(bool active);

  ProgressElementType _type = ProgressElementType::Common;
  Engine::Ref<Engine::GameObject> _activeCommon;
  Engine::Ref<Engine::GameObject> _inactiveCommon;
  Engine::Ref<Engine::GameObject> _activeCheckpoint;
  Engine::Ref<Engine::GameObject> _inactiveCheckpoint;
  Engine::Ref<Engine::GameObject> _inactiveBoss;
};

}  // namespace Modules::QX::Screens

template <>
struct Engine::EnumNames<Modules::QX::Screens::ProgressElementType> {
  static constexpr EnumValue Values[] = {{"Common", 0}, {"Checkpoint", 1}, {"Boss", 2}};
};

LF_TYPE_NAME(Modules::QX::Screens::ProgressElement, "Modules.QX.Screens.ProgressElement");
