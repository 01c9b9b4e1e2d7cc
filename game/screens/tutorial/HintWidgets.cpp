// The hints' widgets.
#include "game/screens/tutorial/HintWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "game/screens/tutorial/Components.h"

namespace Modules::QX::Tutorial {

// Gives the fading hints a shared alpha tween and a hidden start, and makes each widget reachable
// by storing it in a view component on its screen's entity. SetAlpha returns its tween, so a hint
// system can chain fades into a sequence.
Engine::Tween::TweenHandle AUIEntityWithCanvasGroup::SetAlpha(float alpha, float time) {
  Engine::UI::CanvasGroup* group = Group.Get();
  // Without a group, an empty call of the same length keeps a sequence's timing: a 0.5 s fade
  // becomes a 0.5 s wait.
  if (group == nullptr) return Engine::Tween::Default().DelayedCall(time, [] {}, true);
  const Engine::Ref<Engine::UI::CanvasGroup> link = group;
  return Engine::Tween::Default()
      .To([group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, time)
      .SetUpdate(true)
      .SetTarget(this)
      .SetLink([link] { return static_cast<bool>(link); });
}

void AUIEntityWithCanvasGroup::StartHidden() {
  GetGameObject()->SetActive(false);
  // Fades start from the current alpha, so the first one needs zero here to begin transparent.
  if (Engine::UI::CanvasGroup* group = Group.Get()) group->SetAlpha(0.0f);
}

// Matches the target SetAlpha gives its fades.
void AUIEntityWithCanvasGroup::OnDestroy() { Engine::Tween::Default().KillByTarget(this); }

void AUIEntityWithCanvasGroup::VisitFields(Engine::FieldVisitor& visitor) {
  AUIEntity::VisitFields(visitor);
  visitor.Field("Group", Group, Engine::Optional);
}

void OnFirstKillUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<OnFirstKillUIView>().GetOrAdd(screen).View = this;
  StartHidden();
}

void OnFirstLobbyOpenUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  world.GetPool<OnFirstLobbyOpenUIView>().GetOrAdd(screen).View = this;
  StartHidden();
}

void OnFirstLobbyOpenUI::OnTalentOpen() {
  // A press may come after the world has gone, so the pointer is checked before use.
  if (!Engine::Ecs::World::Exists(_world)) return;
  _world->GetPool<TalentTutorialShowTag>().Add(_world->NewEntity());
}

void OnFirstLadderSpawnUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<OnFirstLadderSpawnUIView>().GetOrAdd(screen).View = this;
}

}  // namespace Modules::QX::Tutorial
