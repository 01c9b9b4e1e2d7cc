// Taking an ally's projectile.
#include "game/allies/AllyShots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/hero/BulletOnTrigger.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerAssistants::AllyShots {

using Engine::Ecs::Entity;

// Supplies a projectile entity by undoing the parking of a spent one, or by copying the template
// and spawning the copy on a new entity. A parked shot is preferred, so the template may be null
// as long as the pool holds one.
Entity TakeOrCreate(Engine::Ecs::World& world, Engine::Ecs::Filter& pool, const Hero::BulletTemplate* prefab, glm::vec3 at) {
  if (pool.GetEntitiesCount() > 0) {
    // Copied out first, because deleting components below can change what the filter matches.
    const Entity spent = pool.At(0);
    world.GetPool<States::WaitTimer>().Del(spent);
    world.GetPool<Hero::InPoolTag>().Del(spent);
    if (Engine::GameObject* object = world.GetPool<ViewHub::OrvaneView>().Get(spent).EngineObject.Get()) {
      // Moved before it is activated, so the object never becomes active at its old place.
      object->GetTransform().SetPosition(at);
      object->SetActive(true);
    }
    auto& triggers = world.GetPool<Hero::BulletHitTrigger>();
    // The hit trigger has its own active switch, turned on here separately from the object's; an
    // entity without one is left as it is.
    if (triggers.Has(spent))
      if (Hero::BulletOnTrigger* trigger = triggers.Get(spent).HitTrigger.Get()) trigger->SetActive(true);
    return spent;
  }
  if (prefab == nullptr) return Engine::Ecs::NullEntity;
  Engine::GameObject& copy = Engine::Instantiate(*prefab->GetGameObject(), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  const Entity entity = world.NewEntity();
  copy.GetComponent<Hero::BulletTemplate>()->Spawn(entity, world);
  return entity;
}

}  // namespace Modules::QX::PlayerAssistants::AllyShots
