// The hold timer's count.
#include "game/battlefield/PlayerInteractedListener.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "framework/container/SceneContainer.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerBonusesConfig.h"
#include "game/data/PlayerUpgrades.h"
#include "game/data/PlayerUpgradesExtension.h"
#include "game/enemies/Components.h"
#include "game/flow/SoundController.h"

namespace Modules::QX::Enemies {

// Counts down a hold while the trigger is occupied and raises one signal on its entity at zero.
// EntityInit stores the world and a packed entity, trigger entry computes the time and starts the
// count, Update spends it, and exit cancels it. Nothing is counted before an entry, and a count
// needs the entity to be alive still.
void PlayerInteractedListener::EntityInit(Engine::Ecs::Entity entity, Engine::Ecs::World& world,
                                          bool /*parentOnScene*/) {
  _world = &world;
  _entity = world.PackEntity(entity);
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) {
    scene->SafeGetComponent(_playerUpgrades);
  }
}

// Starts from the base time of the item's type and takes off the upgrade's decrease: a base of 3
// seconds and a decrease of 0.5 give 2.5. The result is not clamped, so it can reach zero or
// below.
float PlayerInteractedListener::HoldTime() const {
  int level = 0;
  if (_playerUpgrades != nullptr) {
    // An upgrade that was never recorded counts as level 0, which is still looked up in the bonus
    // table.
    const auto found = _playerUpgrades->BonusLevels.find(Data::PlayerUpgradeType::DecreasesActiveItemActivation);
    if (found != _playerUpgrades->BonusLevels.end()) level = found->second;
  }
  const Data::PlayerBonusesConfig* bonuses = _playerBonuses.Get();
  const float decrease =
      bonuses != nullptr ? Data::PlayerUpgradesExtension::GetUpgrade(bonuses->ItemActivateTimeDecreaser, level) : 0.0f;
  const Data::GameConfig* config = _config.Get();
  // Without a config the previous full time is used again, which is 0 on the first attempt.
  if (config == nullptr) return _startTime;
  switch (_type) {
    case InteractionType::Ladder:
      return config->LadderStayToActivate - decrease;
    case InteractionType::Barrel:
      return config->BarrelStayToActivate - decrease;
  }
  return _startTime;  // a value outside the enum keeps the last full time
}

// Each entry starts again from the full time, read afresh so that an upgrade gained since the last
// attempt counts.
void PlayerInteractedListener::OnTriggerEnter(Engine::Collider& /*other*/) {
  _startTime = HoldTime();
  _remainingTime = _startTime;
  _stayInTrigger = true;
}

void PlayerInteractedListener::OnTriggerExit(Engine::Collider& /*other*/) {
  if (Engine::UI::Image* fill = _fill.Get()) fill->SetFillAmount(0.0f);
  _stayInTrigger = false;
}

void PlayerInteractedListener::Update() {
  // The world is held by raw pointer, so its existence is checked before the entity is unpacked.
  if (!_stayInTrigger || !Engine::Ecs::World::Exists(_world)) return;
  Engine::Ecs::Entity entity = Engine::Ecs::NullEntity;
  if (!_world->Unpack(_entity, entity)) return;

  // With a full time of 2 seconds and 0.5 left, the bar stands at 1 - 0.5 / 2 = 0.75.
  _remainingTime -= Engine::Time::DeltaTime();
  // A hold time of 0 or less (the decrease at or above the base time) fills the bar at once.
  const float progress = _startTime > 0.0f ? 1.0f - _remainingTime / _startTime : 1.0f;
  if (Engine::UI::Image* fill = _fill.Get()) fill->SetFillAmount(progress);
  if (_remainingTime > 0.0f) return;

  _world->GetPool<PlayerInteractedSignal>().GetOrAdd(entity);
  if (Flow::SoundController* sound = Flow::SoundController::Instance) sound->OnInteractiveObjectActivate();
  // Switched off last, once the signal is out; otherwise the next update would find the time still
  // spent and signal again.
  SetEnabled(false);
}

void PlayerInteractedListener::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_type", _type, Engine::Optional);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_playerBonuses", _playerBonuses, Engine::Optional);
  visitor.Field("_fill", _fill, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
