// Knights' deaths.
#include "game/allies/knights/PlayerKnightDestroyer.h"

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/physics/Components.h"
#include "framework/physics/RagdollComponent.h"
#include "framework/states/Components.h"
#include "game/allies/Components.h"
#include "game/allies/knights/Components.h"
#include "game/allies/knights/KnightPoints.h"
#include "game/allies/knights/PlayerKnightAnimation.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/flow/Components.h"

namespace Modules::QX::PlayerAssistants {

// Turns a DestroySignal on a knight into a falling body and a timed removal. Run starts the death
// animation, lets the ragdoll go with a random push, takes PlayerKnight away, sets DestroyTag and
// hands the point back through ReturnPoint. The filter needs PlayerKnight, so removing it also
// keeps one death from being handled twice.
void PlayerKnightDestroyer::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_game);
  injector.Fill(_config);
}

void PlayerKnightDestroyer::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _dying = &_world->Filter<PlayerKnight, Physics::RagdollRef, OccupiedPoint, Flow::DestroySignal>().End();
  _catapults = &_world->Filter<Catapult>().End();
  _places = &_world->Filter<NecromancyPoints>().End();
}

void PlayerKnightDestroyer::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_dying->GetEntitiesCount() == 0) return;
  const float disappearWaiter = _config != nullptr ? _config->DisappearWaiterKnight : 0.0f;
  const glm::vec3 push = _game != nullptr ? _game->OnKillRagdollForcePush : glm::vec3(0.0f);
  const float randomness = _game != nullptr ? _game->OnKillForceRandomness : 0.0f;
  Engine::Random& random = Engine::Random::Global();
  auto& knights = _world->GetPool<PlayerKnight>();
  auto& ragdolls = _world->GetPool<Physics::RagdollRef>();
  auto& points = _world->GetPool<OccupiedPoint>();

  for (const Engine::Ecs::Entity entity : *_dying) {
    Physics::RagdollComponent* ragdoll = ragdolls.Get(entity).Ref.Get();
    // Read before PlayerKnight is deleted below, since the animation handle lives in that
    // component.
    if (PlayerKnightAnimation* animations = knights.Get(entity).Animations.Get())
      animations->OnDeath(disappearWaiter, ragdoll);
    if (ragdoll != nullptr) {
      ragdoll->ToggleRagdoll(true);
      const glm::vec2 r = random.InsideUnitCircle();
      // The random offset is at most OnKillForceRandomness long and leaves z alone: with a
      // randomness of 3, r of (0.5, -0.2) adds (1.5, -0.6, 0) to the push.
      ragdoll->AddForce(push + glm::vec3(r.x * randomness, r.y * randomness, 0.0f));
    }
    knights.Del(entity);
    // A wait of 1.5 gives a DestroyTime of 3, so the entity outlasts the wait handed to OnDeath.
    _world->GetPool<States::DestroyTag>().GetOrAdd(entity).DestroyTime = 2.0f * disappearWaiter;
    // OccupiedPoint is still on the entity here; only PlayerKnight was taken off.
    ReturnPoint(*_world, points.Get(entity), *_catapults, *_places);
  }
}

}  // namespace Modules::QX::PlayerAssistants
