// A progress mark's looks.
#include "game/screens/ProgressElement.h"

namespace Modules::QX::Screens {

namespace {

// Shows a progress mark in one of two looks by switching a pair of game objects on and off.
// Activate and Deactivate both go through Show, which picks the pair by _type, and SetLooks files
// a pair by that same _type. The type therefore has to be set before the looks. Unset objects are
// skipped.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ProgressElement::Activate() { Show(true); }

void ProgressElement::Deactivate() { Show(false); }

void ProgressElement::Show(bool active) {
  switch (_type) {
    case ProgressElementType::Common:
      // Both objects are set on every call, so the outcome does not depend on the look shown
      // before.
      SetActive(_inactiveCommon, !active);
      SetActive(_activeCommon, active);
      break;
    case ProgressElementType::Checkpoint:
      SetActive(_inactiveCheckpoint, !active);
      SetActive(_activeCheckpoint, active);
      break;
    case ProgressElementType::Boss:
      break;
  }
}

void ProgressElement::SetLooks(Engine::GameObject* active, Engine::GameObject* inactive) {
  // The pair stays where the current type puts it; a later SetType does not move it.
  if (_type == ProgressElementType::Checkpoint) {
    _activeCheckpoint = active;
    _inactiveCheckpoint = inactive;
  } else {
    _activeCommon = active;
    _inactiveCommon = inactive;
  }
}

void ProgressElement::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_type", _type, Engine::Optional);
  visitor.Field("_activeCommon", _activeCommon, Engine::Optional);
  visitor.Field("_inactiveCommon", _inactiveCommon, Engine::Optional);
  visitor.Field("_activeCheckpoint", _activeCheckpoint, Engine::Optional);
  visitor.Field("_inactiveCheckpoint", _inactiveCheckpoint, Engine::Optional);
  visitor.Field("_inactiveBoss", _inactiveBoss, Engine::Optional);
}

}  // namespace Modules::QX::Screens
