// The results widget.
#include "game/screens/RoundCompletedUI.h"

#include "engine/ecs/World.h"

namespace Modules::QX::Screens {

// Ties a results widget and its screen's entity together in both directions: Init keeps the entity
// here and puts the widget into the entity's RoundCompletedView. OnShow then leaves a signal on
// that entity, and the amounts come back through UpdateView.
void RoundCompletedUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  _world = &world;
  _screen = screen;
  world.GetPool<RoundCompletedView>().GetOrAdd(screen).View = this;
}

void RoundCompletedUI::OnShow() {
  // The event may come before Init or after the entity is gone, hence both checks. GetOrAdd keeps
  // it to one signal if the screen shows twice before the payout.
  if (_world != nullptr && _world->IsEntityAlive(_screen)) _world->GetPool<UpdateRoundCompleteUISignal>().GetOrAdd(_screen);
}

void RoundCompletedUI::UpdateView(float money, float diamonds, float exp) {
  if (Engine::UI::Label* label = _money.Get()) label->SetText("+{0}", money);
  if (Engine::UI::Label* label = _diamonds.Get()) label->SetText("+{0}", diamonds);
  if (Engine::UI::Label* label = _exp.Get()) label->SetText("+{0}", exp);
}

void RoundCompletedUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_money", _money, Engine::Optional);
  visitor.Field("_diamonds", _diamonds, Engine::Optional);
  visitor.Field("_exp", _exp, Engine::Optional);
}

}  // namespace Modules::QX::Screens
