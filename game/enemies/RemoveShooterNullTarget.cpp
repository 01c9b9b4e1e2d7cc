// Shooters dropping lost targets.
#include "game/enemies/RemoveShooterNullTarget.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/Components.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

// Each run during play tries to unpack the entity stored in every targeting shooter's
// TargetedEntity, and a failed unpack removes that component. Init has to come first, since Run
// works on the world and filters it caches.
void RemoveShooterNullTarget::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _shooters = &_world->Filter<ShooterEnemy, TargetedEntity>().End();
}

void RemoveShooterNullTarget::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_gamePlay->GetEntitiesCount() == 0) return;
  auto& targets = _world->GetPool<TargetedEntity>();
  for (const Engine::Ecs::Entity shooter : *_shooters) {
    Engine::Ecs::Entity target = Engine::Ecs::NullEntity;
    // This removes a component the walked filter requires, so the loop depends on the filter
    // tolerating changes mid-walk.
    if (!_world->Unpack(targets.Get(shooter).TargetEntity, target)) targets.Del(shooter);
  }
}

}  // namespace Modules::QX::Enemies
