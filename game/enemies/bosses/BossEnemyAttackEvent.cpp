// A melee boss's attack moments.
#include "game/enemies/bosses/BossEnemyAttackEvent.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "game/enemies/bosses/BossAttackArea.h"
#include "game/enemies/Components.h"
#include "game/hero/Components.h"

namespace Modules::QX::Enemies {

namespace {

// The seconds after "BeginAttack:"; 0 when none are given or they do not read as a number.
float WindUpSeconds(std::string_view name) {
  // The caller has already matched the prefix, so the offset cannot run past the end of the name.
  // "BeginAttack:0.8" leaves ":0.8", then "0.8" once the colon is removed.
  std::string_view rest = name.substr(BossEnemyAttackEvent::BeginEventName.size());
  if (rest.empty()) return 0.0f;
  float seconds = 0.0f;
  if (rest.front() == ':') rest.remove_prefix(1);
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
  // Parsing must consume the whole rest, so "0.8s" is rejected even though its start is a number.
  // A bare "BeginAttack:" also ends up here, because nothing is left to parse after the colon.
  if (error != std::errc{} || end != rest.data() + rest.size()) {
    Engine::Log::Warning("BossEnemyAttackEvent: the event '" + std::string(name) + "' gives no wind-up time");
    return 0.0f;
  }
  return seconds;
}

}  // namespace

void BossEnemyAttackEvent::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                      bool /*parentOnScene*/) {
  // Packing the entity with its world lets later animation events notice that the entity has died,
  // and find its world without any other reference.
  _entity = world.PackEntityWithWorld(entity);
}

void BossEnemyAttackEvent::OnAnimationEvent(std::string_view name) {
  // Matched by prefix because the wind-up time follows the name; the other two events must match
  // exactly.
  if (name.starts_with(BeginEventName)) {
    BeginAttack(WindUpSeconds(name));
  } else if (name == AttackEventName) {
    OnAttack();
  } else if (name == AfterEventName) {
    AfterAttack();
  }
}

void BossEnemyAttackEvent::BeginAttack(float time) {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // The entity and the area are handled independently: the marker still runs for an object with no
  // live entity, and the tag is still set when there is no area.
  if (_entity.Unpack(world, entity)) world->GetPool<AttackingTag>().GetOrAdd(entity);
  if (BossAttackArea* area = _bossAttackArea.Get()) {
    area->Show();
    area->StartAnimation(time);
  }
}

void BossEnemyAttackEvent::OnAttack() {
  BossAttackArea* area = _bossAttackArea.Get();
  // The hit effect is instantiated under the area's transform, so it is played before the area is
  // hidden at the end of this method.
  if (area != nullptr) area->PlayHit();
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (_entity.Unpack(world, entity)) world->GetPool<Hero::AnimationAttackEventSignal>().GetOrAdd(entity);
  if (area != nullptr) area->Hide();
}

void BossEnemyAttackEvent::AfterAttack() {
  Engine::Ecs::World* world = nullptr;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  // Removes the tag that BeginAttack added. A clip that lacks this last event would leave the boss
  // tagged as attacking.
  if (_entity.Unpack(world, entity)) world->GetPool<AttackingTag>().Del(entity);
}

void BossEnemyAttackEvent::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_bossAttackArea", _bossAttackArea, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
