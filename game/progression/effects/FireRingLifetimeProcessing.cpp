// Burning rings: life, shrink, pool.
#include "game/progression/effects/FireRingLifetimeProcessing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/ecs/TimeService.h"
#include "framework/utils/EcsFilterExtensions.h"
#include "framework/viewhub/OrvaneView.h"
#include "framework/viewhub/ViewElement.h"
#include "game/battlefield/BattlefieldTweens.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/hero/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Ages the burning rings, shrinks those whose time is up and lays new ones on request. A ring is
// in _burning or _pooled depending on its InPoolTag, which the end of the shrink adds and Lay
// removes. Lay scales a ring from its present size, so it relies on the shrink having put the
// template's size back.
void FireRingLifetimeProcessing::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_time);
  injector.Fill(_bonuses);
}

void FireRingLifetimeProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _burning = &_world->Filter<FireRing, ViewHub::OrvaneView>().Exc<Hero::InPoolTag>().End();
  _pooled = &_world->Filter<FireRing, Hero::InPoolTag, ViewHub::OrvaneView>().End();
  _requests = &_world->Filter<SpawnFireRingSignal>().End();
}

void FireRingLifetimeProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_time == nullptr || _bonuses == nullptr) return;
  auto& rings = _world->GetPool<FireRing>();
  for (const Engine::Ecs::Entity entity : *_burning) {
    FireRing& ring = rings.Get(entity);
    ring.RemainingLiveTime -= _time->DeltaTime;
    // A shrinking ring stays in _burning until its tween ends; the flag keeps a second tween from
    // starting on each of those frames.
    if (ring.RemainingLiveTime > 0.0f || ring.Shrinking) continue;
    ring.Shrinking = true;
    PutOut(entity);
  }
  auto& requests = _world->GetPool<SpawnFireRingSignal>();
  // Requests come after the ageing, so a ring laid in this run loses none of its life time to this
  // frame.
  for (const Engine::Ecs::Entity entity : *_requests) Lay(requests.Get(entity));
}

void FireRingLifetimeProcessing::PutOut(Engine::Ecs::Entity entity) {
  Engine::Transform* transform = _world->GetPool<ViewHub::OrvaneView>().Get(entity).Transform;
  if (transform == nullptr) return;
  const ViewHub::ViewElement* prefab = _bonuses->FireRingPrefab.Get();
  // The size comes from the template because the ring's own scale still holds the last request's
  // factor. Restoring that would compound: a ring laid at twice its size would be four times as
  // large the next time.
  const glm::vec3 size = prefab != nullptr ? prefab->GetGameObject()->GetTransform().GetLocalScale() : glm::vec3(1.0f);
  // The tween ends some frames later, when the entity may be gone, so it is packed here and
  // unpacked in the callback.
  const Engine::Ecs::PackedEntityWithWorld ring = _world->PackEntityWithWorld(entity);
  Enemies::BattlefieldTweens::ScaleTo(*transform, glm::vec3(0.0f), ShrinkSeconds).OnComplete([transform, size, ring] {
    // Switched off before the size is restored, or the ring would show at full size again.
    transform->GetGameObject().SetActive(false);
    transform->SetLocalScale(size);
    Engine::Ecs::World* world = nullptr;
    Engine::Ecs::Entity self = Engine::Ecs::NullEntity;
    if (ring.Unpack(world, self)) world->GetPool<Hero::InPoolTag>().GetOrAdd(self);
  });
}

void FireRingLifetimeProcessing::Lay(const SpawnFireRingSignal& request) {
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (_pooled->GetEntitiesCount() > 0) {
    entity = Utils::EcsFilterExtensions::GetRandomEntity(*_pooled);
    // Puts the ring back among the burning ones and out of reach of further requests in the same
    // run.
    _world->GetPool<Hero::InPoolTag>().Del(entity);
  } else if (ViewHub::ViewElement* prefab = _bonuses->FireRingPrefab.Get()) {
    entity = _world->NewEntity();
    prefab->Allocate(entity, *_world);
  }
  // Stops when there was neither a pooled ring nor a template, or when the new entity got no view.
  if (entity == Engine::Ecs::NullEntity || !_world->GetPool<ViewHub::OrvaneView>().Has(entity)) return;
  Engine::Transform* transform = _world->GetPool<ViewHub::OrvaneView>().Get(entity).Transform;
  if (transform == nullptr) return;
  // With a template scale of 1, a multiplier of 0.5 and a level of 3, the ring is laid at 1.5.
  transform->SetLocalScale(transform->GetLocalScale() * (request.FireRadiusMultiplier * static_cast<float>(request.Level)));
  transform->SetPosition(request.Position);
  transform->GetGameObject().SetActive(true);
  // Overwrites the old state of a reused ring; its Shrinking flag has to be false again or it
  // would never be put out.
  _world->GetPool<FireRing>().GetOrAdd(entity) = FireRing{request.CreatorType, request.FireLiveTime, false};
}

}  // namespace Modules::QX::PlayerUpgrade
