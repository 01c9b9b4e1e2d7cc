// The start of play without the lobby.
#include "game/battlefield/ShowBarrelShopUISystem.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/states/StateFactory.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

void ShowBarrelShopUISystem::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _requests = &_world->Filter<Flow::ShowBarrelShopTag>().End();
}

void ShowBarrelShopUISystem::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_requests->GetEntitiesCount() == 0) return;
  // Created once, however many tags are waiting.
  States::StateFactory::CreateState<States::GamePlayState>(*_world);
  auto& tags = _world->GetPool<Flow::ShowBarrelShopTag>();
  // Deleting the tag takes the entity out of the filter being walked, so this relies on the filter
  // allowing changes during iteration. A tag left behind would start play again next frame.
  for (const Engine::Ecs::Entity entity : *_requests) tags.Del(entity);
}

}  // namespace Modules::QX::Enemies
