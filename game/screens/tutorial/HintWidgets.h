// The hints' widgets on their screens. The first-kill and lobby hints fade a canvas group on
// unscaled time, since the in-round hints show while play is paused; both start hidden and
// transparent. The ladder hint's widget is shown and hidden whole by its system.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Fwd.h"
#include "engine/tween/Handles.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Tutorial {

class AUIEntityWithCanvasGroup : public UICore::AUIEntity {
 public:
  Engine::Ref<Engine::UI::CanvasGroup> Group;

  Engine::Tween::TweenHandle SetAlpha(float alpha, float time);
  void OnDestroy() override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 protected:
  // Hidden and transparent until a hint shows it.
  void StartHidden();
};

class OnFirstKillUI final : public Engine::CloneComponent<OnFirstKillUI, AUIEntityWithCanvasGroup> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
};

class OnFirstLobbyOpenUI final : public Engine::CloneComponent<OnFirstLobbyOpenUI, AUIEntityWithCanvasGroup> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound to the hint's button: the talents walk-through starts (again at every press).
  void OnTalentOpen();

 private:
  Engine::Ecs::World* _world = nullptr;
};

class OnFirstLadderSpawnUI final : public Engine::CloneComponent<OnFirstLadderSpawnUI, UICore::AUIEntity> {
 public:
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
};

}  // namespace Modules::QX::Tutorial

LF_TYPE_NAME(Modules::QX::Tutorial::OnFirstKillUI, "Modules.QX.Tutorial.OnFirstKillUI");
LF_TYPE_NAME(Modules::QX::Tutorial::OnFirstLobbyOpenUI, "Modules.QX.Tutorial.OnFirstLobbyOpenUI");
LF_TYPE_NAME(Modules::QX::Tutorial::OnFirstLadderSpawnUI, "Modules.QX.Tutorial.OnFirstLadderSpawnUI");
