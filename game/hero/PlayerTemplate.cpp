// The hero's spawn.
#include "game/hero/PlayerTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/hero/Components.h"
#include "game/hero/PlayerAnimations.h"
#include "game/hero/PlayerSkins.h"

namespace Modules::QX::Hero {

// Builds the hero entity when its object is spawned: the base spawn runs first, then the bar gets
// placeholder values and is hidden, and then Player is filled from this template's handles and the
// saved health. The signal and tag added last leave the look refresh and enemy targeting to other
// systems.
void PlayerTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);

  if (Engine::UI::Slider* bar = _hpBar.Get()) {
    bar->SetMaxValue(PlaceholderHP);
    bar->SetValue(PlaceholderHP);
    if (Engine::GameObject* object = bar->GetGameObject()) object->SetActive(false);
  }

  Player& player = world.GetPool<Player>().Add(entity);
  player.HPBar = _hpBar;
  const Engine::Ref<PlayerSkins> skins = _playerSkins;
  // The lambda holds a copy of the handle, not this template, and resolves it on each call. The
  // shoot point therefore follows a change of look, and is null when the skins do not resolve.
  player.ShootPointDelegate = [skins]() -> Engine::Transform* {
    const PlayerSkins* resolved = skins.Get();
    return resolved != nullptr ? resolved->ShootPoint() : nullptr;
  };
  player.Animations = _animations;
  player.SetHP(Data::PlayerDataSerializer::GetHP());

  world.GetPool<UpdatePlayerSkinSignal>().GetOrAdd(entity);
  world.GetPool<EnemyAttackableTag>().GetOrAdd(entity);
}

void PlayerTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_hpBar", _hpBar, Engine::Optional);
  visitor.Field("_animations", _animations, Engine::Optional);
  visitor.Field("_playerSkins", _playerSkins, Engine::Optional);
}

}  // namespace Modules::QX::Hero
