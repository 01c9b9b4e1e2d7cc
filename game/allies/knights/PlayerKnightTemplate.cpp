// The knight's spawn.
#include "game/allies/knights/PlayerKnightTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Scheduler.h"
#include "game/allies/knights/Components.h"
#include "game/allies/knights/PlayerKnightAnimation.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerAssistants {

// Readies a knight's object for play and fills its entity, either directly or after a timed
// entrance. CatapultSpawn and NecromancySpawn each start their own animation and share SpawnAfter,
// which waits and then calls SpawnAgain if both object and entity still exist. OnSpawn sets the
// bar, the agent and the idle pose anew, because an earlier knight may have left them in another
// state.
void PlayerKnightTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  const Data::PlayerAssistantsConfig* config = _playerAssistantsConfig.Get();
  const float hp = config != nullptr ? config->HPKnight : 0.0f;

  if (Engine::UI::Slider* bar = _hpBar.Get()) {
    bar->SetMaxValue(hp);
    bar->SetValue(hp);
    if (Engine::GameObject* object = bar->GetGameObject()) object->SetActive(false);
  }
  if (Engine::Nav::NavMeshAgent* agent = _agent.Get()) {
    agent->SetEnabled(true);
    // Without a config the agent keeps the speeds it already has, and the health above is 0.
    if (config != nullptr) {
      agent->Speed = config->SpeedKnight;
      agent->AngularSpeed = config->AngularSpeedKnight;
      agent->Acceleration = config->AccelerationKnight;
    }
  }
  if (PlayerKnightAnimation* animations = _animations.Get()) animations->OnIdle();

  // From here on the filters for hits and deaths can match the entity, as both ask for
  // PlayerKnight.
  PlayerKnight& knight = world.GetPool<PlayerKnight>().GetOrAdd(entity);
  knight.CurrentHP = hp;
  knight.HPBar = _hpBar;
  knight.Animations = _animations;
  world.GetPool<Hero::EnemyAttackableTag>().GetOrAdd(entity);
}

void PlayerKnightTemplate::CatapultSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world, float flyTime) {
  if (PlayerKnightAnimation* animations = _animations.Get()) animations->OnCatapulted(flyTime);
  SpawnAfter(entity, world, flyTime);
}

// The animation is not told the wait, unlike OnCatapulted, so the caller has to pass a time that
// suits the rise.
void PlayerKnightTemplate::NecromancySpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world, float waitTime) {
  if (PlayerKnightAnimation* animations = _animations.Get()) animations->OnSpawn();
  SpawnAfter(entity, world, waitTime);
}

void PlayerKnightTemplate::SpawnAfter(Engine::Ecs::Entity entity, Engine::Ecs::World& world, float seconds) {
  // The call runs long after this method returns, so it holds a handle it can test instead of a
  // bare pointer.
  const Engine::Ref<PlayerKnightTemplate> self = this;
  // Packed together with its world, so an entity that died during the wait fails to unpack and no
  // knight is spawned on it.
  const Engine::Ecs::PackedEntityWithWorld knight = world.PackEntityWithWorld(entity);
  Engine::Tween::Default()
      .DelayedCall(seconds,
                   [self, knight] {
                     Engine::Ecs::World* resolvedWorld = nullptr;
                     Engine::Ecs::Entity resolved = Engine::Ecs::NullEntity;
                     PlayerKnightTemplate* element = self.Get();
                     if (element != nullptr && knight.Unpack(resolvedWorld, resolved))
                       element->SpawnAgain(resolved, *resolvedWorld);
                   })
      .SetTarget(GetGameObject())
      .SetLink([self] { return static_cast<bool>(self); });
}

void PlayerKnightTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // All four references are optional, which is why OnSpawn tests each one before calling into it.
  visitor.Field("_hpBar", _hpBar, Engine::Optional);
  visitor.Field("_animations", _animations, Engine::Optional);
  visitor.Field("_playerAssistantsConfig", _playerAssistantsConfig, Engine::Optional);
  visitor.Field("_agent", _agent, Engine::Optional);
}

}  // namespace Modules::QX::PlayerAssistants
