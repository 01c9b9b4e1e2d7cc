// A looping scale pulse that draws the eye to a button that can be pressed. Its tween ignores
// the time scale, and stopping it puts the object back at its rest scale.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::PlayerHeroes {

class PulseAnimation final : public Engine::CloneComponent<PulseAnimation, Engine::Behaviour> {
 public:
  // Restarts the pulse from the rest scale.
  void RunAnimation();
  void StopAnimation();
  bool IsPlaying() const { return _playing; }
  void OnDestroy() override;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  glm::vec3 _pulse{1.08f};  // the scale at the top of a pulse
  float _time = 0.45f;      // seconds one way
  bool _playing = false;
};

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::PulseAnimation, "Modules.QX.PlayerHeroes.PulseAnimation");
