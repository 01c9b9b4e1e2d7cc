// Registering a wallet label.
#include "framework/currency/WalletUI.h"

#include "engine/ecs/World.h"
#include "framework/currency/WalletUIView.h"

namespace Modules::Currency {

// Makes a label findable by WalletUISystem: it gets a new entity of its own, separate from the
// screen's, whose view component points back to this part.
void WalletUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity /*screen*/) {
  world.GetPool<WalletUIView>().Add(world.NewEntity()).View = this;
}

void WalletUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("Wallet", Wallet, Engine::Optional);
  visitor.Field("Text", Text, Engine::Optional);
}

}  // namespace Modules::Currency
