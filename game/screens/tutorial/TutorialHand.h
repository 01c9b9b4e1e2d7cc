// A pointing hand that plays its loop once: the first showing lasts its loops' time on real
// time, and any later showing only puts it away.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Tutorial {

class TutorialHand final : public Engine::CloneComponent<TutorialHand, Engine::Behaviour> {
 public:
  void Show();
  void OnDestroy() override;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  float _baseTime = 1.0f;
  float _speed = 1.0f;
  float _numberOfIteration = 1.0f;
  Engine::Ref<Engine::GameObject> _tutorial;
  bool _isPlayed = false;
};

}  // namespace Modules::QX::Tutorial

LF_TYPE_NAME(Modules::QX::Tutorial::TutorialHand, "Modules.QX.Tutorial.TutorialHand");
