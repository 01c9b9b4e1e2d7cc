// Tracking the hero's x.
#include "game/flow/SmartCameraFollowProcssing.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"

namespace Modules::QX::Flow {

using ViewHub::OrvaneView;

// Every frame each object tagged CameraFollowTag is moved to the hero's x, at once and without
// smoothing. Init makes the two filters that Run walks, one inside the other.
void SmartCameraFollowProcssing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _followObjects = &_world->Filter<CameraFollowTag, OrvaneView>().End();
  _heroes = &_world->Filter<Hero::Player, OrvaneView>().End();
}

void SmartCameraFollowProcssing::Run(Engine::Ecs::Systems& /*systems*/) {
  auto& views = _world->GetPool<OrvaneView>();
  for (const Engine::Ecs::Entity follow : *_followObjects) {
    Engine::Transform* transform = views.Get(follow).Transform;
    if (transform == nullptr || !views.Get(follow).EngineObject) continue;
    // Starting from the object's own position keeps its y and z, and its x too when there is no
    // living hero view.
    glm::vec3 next = transform->GetPosition();
    for (const Engine::Ecs::Entity hero : *_heroes) {
      const OrvaneView& heroView = views.Get(hero);
      // With several heroes the last one visited wins: x values of 2 and then 5 give 5.
      if (heroView.EngineObject) next.x = heroView.Transform->GetPosition().x;
    }
    transform->SetPosition(next);
  }
}

}  // namespace Modules::QX::Flow
