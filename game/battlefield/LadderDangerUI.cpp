// The danger arrows' tweens.
#include "game/battlefield/LadderDangerUI.h"

#include "engine/ecs/World.h"
#include "game/battlefield/BattlefieldTweens.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

namespace {

// Registers the view on its screen's entity and plays one arrow per side through a shared
// three-step sequence: grow, hold, shrink to nothing. Each side owns an arrow reference and a
// tween handle, so left and right can run at once without touching each other. A handle is killed
// before it is replaced, so two sequences don't fight over one scale. One full show lasts 0.5 +
// 0.7 + 2.0 = 3.2 seconds.
constexpr float PopSeconds = 0.5f;
constexpr float HoldSeconds = 0.7f;
constexpr float ShrinkSeconds = 2.0f;

void Hide(const Engine::Ref<Engine::GameObject>& arrow) {
  if (Engine::GameObject* object = arrow.Get()) object->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

}  // namespace

void LadderDangerUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<LadderDangerUIView>().GetOrAdd(screen).View = this;
}

void LadderDangerUI::OnShow() {
  _leftTween.Kill();
  _rightTween.Kill();
  // Stopping the tweens comes first: a sequence still running would write its own scale over the
  // zero set here.
  Hide(_left);
  Hide(_right);
}

void LadderDangerUI::ShowLeft() {
  _leftTween.Kill();
  // An unbound arrow is skipped, since both fields are optional.
  if (Engine::GameObject* arrow = _left.Get()) _leftTween = LadderShowTween(*arrow);
}

void LadderDangerUI::ShowRight() {
  _rightTween.Kill();
  if (Engine::GameObject* arrow = _right.Get()) _rightTween = LadderShowTween(*arrow);
}

Engine::Tween::SequenceHandle LadderDangerUI::LadderShowTween(Engine::GameObject& arrow) {
  Engine::Transform& transform = arrow.GetTransform();
  return Engine::Tween::Default()
      .Sequence()
      .Append(BattlefieldTweens::ScaleTo(transform, glm::vec3(1.0f), PopSeconds).SetEase(Engine::Tween::Ease::OutBack))
      .AppendInterval(HoldSeconds)
      .Append(BattlefieldTweens::ScaleTo(transform, glm::vec3(0.0f), ShrinkSeconds))
      .SetTarget(&transform);
}

void LadderDangerUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_left", _left, Engine::Optional);
  visitor.Field("_right", _right, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
