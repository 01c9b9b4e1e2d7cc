// Keeps a bar shown above an object in the world readable: with `_faceCamera` the bar turns to
// look along the view's forward direction with the view's up (it stays parallel to the screen);
// with `_followWithoutRoll` the object follows `_toFollow`'s movement from where it started,
// without taking its rotation.
//
// The view is the one the renderer shows (the live virtual camera), looked up every frame since
// the game switches cameras between lobby and play. The engine's canvases are screen-space and
// take the pointer without a camera, so `_canvas` needs no event camera.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/TransformRef.h"
#include "engine/ui/Canvas.h"

namespace Modules::QX::Flow {

class WorldSpaceCanvasHelper final : public Engine::CloneComponent<WorldSpaceCanvasHelper> {
 public:
  void Start() override;
  void Update() override;

  void SetBar(Engine::GameObject* bar) { _bar = bar; }
  void SetFaceCamera(bool faceCamera) { _faceCamera = faceCamera; }
  void SetFollowWithoutRoll(const Engine::Transform* toFollow) {
    _followWithoutRoll = toFollow != nullptr;
    _toFollow = toFollow;
  }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::GameObject> _bar;
  Engine::Ref<Engine::UI::Canvas> _canvas;
  bool _faceCamera = false;
  bool _followWithoutRoll = false;
  Engine::Render::TransformRef _toFollow;
  glm::vec3 _position{0.0f};  // the object's world position at start
};

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::WorldSpaceCanvasHelper, "Modules.QX.Flow.WorldSpaceCanvasHelper");
