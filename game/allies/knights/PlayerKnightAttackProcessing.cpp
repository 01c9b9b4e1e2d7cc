// Knights' swings.
#include "game/allies/knights/PlayerKnightAttackProcessing.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/knights/Components.h"
#include "game/allies/knights/KnightFight.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/enemies/Components.h"

namespace Modules::QX::PlayerAssistants {

void PlayerKnightAttackProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void PlayerKnightAttackProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  // A knight with a WaitTimer is in neither filter, so it starts no new strike until that
  // component is gone.
  _engaged = &_world->Filter<PlayerKnight, ViewHub::OrvaneView, Targeted>().Exc<States::WaitTimer>().End();
  // A knight that already has a target is left out, so a chance contact does not turn it away from
  // its own enemy.
  _touched =
      &_world->Filter<PlayerKnight, KnightTryToAttackSignal>().Exc<Targeted, States::WaitTimer>().End();
}

void PlayerKnightAttackProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr) return;
  for (const Engine::Ecs::Entity knight : *_engaged) StrikeTarget(knight);

  auto& signals = _world->GetPool<KnightTryToAttackSignal>();
  auto& going = _world->GetPool<States::DestroyTag>();
  for (const Engine::Ecs::Entity knight : *_touched) {
    Engine::Ecs::Entity enemy = Engine::Ecs::NullEntity;
    // The contact was noted earlier, so the enemy may have gone or be marked for destruction by
    // now; such a signal brings no strike.
    if (!_world->Unpack(signals.Get(knight).Enemy, enemy) || going.Has(enemy)) continue;
    KnightFight::Strike(*_world, knight, enemy, _config->ReloadKnight);
    // The mark keeps the knight out of PlayerKnightAgroTracker's idle filter, so it gets no
    // lasting target while this single strike is under way.
    _world->GetPool<KnightTryOneHit>().GetOrAdd(knight).Enemy = _world->PackEntity(enemy);
  }
}

void PlayerKnightAttackProcessing::StrikeTarget(Engine::Ecs::Entity knight) {
  const Targeted& targeted = _world->GetPool<Targeted>().Get(knight);
  Engine::Ecs::Entity enemy = Engine::Ecs::NullEntity;
  // The target is checked anew on every run, since it can vanish between the agro tracker's choice
  // and the strike. A lost one is let go and no blow is struck in this call.
  if (!_world->Unpack(targeted.TargetEntity, enemy) || _world->GetPool<States::DestroyTag>().Has(enemy)) {
    KnightFight::DropTarget(*_world, knight, false, false);
    return;
  }
  // An enemy already fighting counts as within reach at any distance, and the measurement below is
  // then skipped.
  bool inReach = _world->GetPool<Enemies::FightingTag>().Has(enemy);
  const Engine::Transform* self = _world->GetPool<ViewHub::OrvaneView>().Get(knight).Transform;
  const Engine::Transform* target = targeted.TargetTransform.Get();
  // If either transform is missing, the distance stays unknown and only the fighting tag can allow
  // a strike.
  if (!inReach && self != nullptr && target != nullptr) {
    const float range = _config->AttackRangeKnight;
    // The edge is outside here: with a range of 2, a squared distance of 3.9 is below 4 and
    // strikes, while exactly 4 does not.
    inReach = glm::distance2(self->GetPosition(), target->GetPosition()) < range * range;
  }
  if (inReach) KnightFight::Strike(*_world, knight, enemy, _config->ReloadKnight);
}

}  // namespace Modules::QX::PlayerAssistants
