// Facing the view and following without roll.
#include "game/flow/WorldSpaceCanvasHelper.h"

#include "engine/core/MathUtil.h"
#include "engine/render/VirtualCamera.h"

namespace Modules::QX::Flow {

// Start records the object's world position, and Update uses it as a fixed offset from the
// followed target; turning the bar to the camera is a separate switch.
void WorldSpaceCanvasHelper::Start() { _position = GetGameObject()->GetTransform().GetPosition(); }

void WorldSpaceCanvasHelper::Update() {
  if (_faceCamera) {
    const Engine::Render::VirtualCamera* camera = Engine::Render::CameraBrain::LiveCamera();
    Engine::GameObject* bar = _bar.Get();
    if (camera != nullptr && bar != nullptr) {
      const Engine::Transform& view = camera->GetGameObject()->GetTransform();
      // Uses the camera's own axes, not the direction towards it, so the bar's orientation does
      // not depend on its place in view.
      bar->GetTransform().SetRotation(Engine::Math::LookRotation(view.Forward(), view.Up()));
    }
  }
  if (_followWithoutRoll) {
    if (const Engine::Transform* target = _toFollow.Get()) {
      // Only the position is taken over, never rotation: a start at (0, 2, 0) and a target at (5,
      // 0, 3) give (5, 2, 3).
      GetGameObject()->GetTransform().SetPosition(_position + target->GetPosition());
    }
  }
}

void WorldSpaceCanvasHelper::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_bar", _bar, Engine::Optional);
  visitor.Field("_canvas", _canvas, Engine::Optional);
  visitor.Field("_faceCamera", _faceCamera, Engine::Optional);
  visitor.Field("_followWithoutRoll", _followWithoutRoll, Engine::Optional);
  visitor.Field("_toFollow", _toFollow.ObjectRef(), Engine::Optional);
}

}  // namespace Modules::QX::Flow
