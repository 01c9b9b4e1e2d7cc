// Locks the frame rate when its object awakens: vertical sync off, the target frame rate set to
// `_targetFPS`, and then the script removes itself.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Modules::App {

class FPSLocker : public Engine::CloneComponent<FPSLocker> {
 public:
  void Awake() override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

  int TargetFPS() const { return _targetFPS; }
  void SetTargetFPS(int fps) { _targetFPS = fps; }

 private:
  int _targetFPS = 60;
  bool _lockInEditor = true;  // only meaningful inside the editor; kept for the content
};

}  // namespace Modules::App

LF_TYPE_NAME(Modules::App::FPSLocker, "Modules.App.FPSLocker");
