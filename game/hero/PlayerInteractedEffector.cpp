// The hero's kick animation.
#include "game/hero/PlayerInteractedEffector.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"

namespace Modules::QX::Hero {

// Plays one kick on each hero however many interaction signals exist in the frame. The signals are
// only counted, their contents never read, so the kick is not tied to a particular hero; one
// without animations is skipped.
void PlayerInteractedEffector::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _interacted = &_world->Filter<Enemies::PlayerInteractedSignal>().End();
  _heroes = &_world->Filter<Player>().End();
}

void PlayerInteractedEffector::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_interacted->GetEntitiesCount() == 0) return;
  auto& players = _world->GetPool<Player>();
  for (const Engine::Ecs::Entity hero : *_heroes) {
    if (PlayerAnimations* animations = players.Get(hero).Animations.Get()) animations->OnObjectDrop();
  }
}

}  // namespace Modules::QX::Hero
