// The enemies' content types. Each part of the enemies registers its own types here; the
// battlefield items they use register theirs beside them.
#include "game/enemies/Registration.h"

#include <string>
#include <string_view>

#include "engine/content/Registry.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Methods.h"
#include "game/data/UsefulConst.h"
#include "game/enemies/ClimbOnWallTrigger.h"
#include "game/enemies/EnemyBarricadeTouch.h"
#include "game/enemies/EnemyCanCatapultedComponent.h"
#include "game/enemies/EnemyShootEvent.h"
#include "game/enemies/EnemySummonEvent.h"
#include "game/enemies/bosses/BossAttackArea.h"
#include "game/enemies/bosses/BossAttackEvent.h"
#include "game/enemies/bosses/BossEnemyAttackEvent.h"
#include "game/enemies/bosses/BossTagComponents.h"
#include "game/enemies/bosses/BossYetiComponent.h"
#include "game/enemies/bosses/ElephantShootEvent.h"
#include "game/enemies/bosses/MiniBossElephantComponent.h"
#include "game/enemies/DestroyOnWallTrigger.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/EnemyArmorBreak.h"
#include "game/enemies/EnemyKindComponents.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/ShooterShowSign.h"
#include "game/enemies/ShowTakenDamageComponent.h"
#include "game/enemies/SnowballComponent.h"

namespace Modules::QX::Enemies {

namespace {

// The physics layer of the enemies' hit colliders, as the enemy templates write it.
constexpr int EnemyLayerIndex = 9;
// An enemy's wall-climb trigger, which looks for the wall only.
constexpr int EnemyClimbLayerIndex = 10;
constexpr std::string_view EnemyClimbLayerName = "EnemyClimb";
// The enemy catapult's seat, which looks for riders only.
constexpr int CatapultSeatLayerIndex = 11;
constexpr std::string_view CatapultSeatLayerName = "CatapultSeat";
// The hero's body, as the hero template writes it.
constexpr int PlayerLayerIndex = 12;
constexpr std::string_view PlayerLayerName = "Player";
// The hold spheres of ladders and barrels. Only the hero may work them: an enemy or an arrow
// passing through would start a hold of its own or, on leaving, empty the hero's bar.
constexpr int PlayerInteractLayerIndex = 13;
constexpr std::string_view PlayerInteractLayerName = "PlayerInteract";

void NameLayer(int index, std::string_view name) {
  if (Engine::Physics::NameToLayer(name) < 0) Engine::Physics::SetLayerName(index, std::string(name));
}

// A heavy wave packs hundreds of enemies together; nothing in the game reads their contacts with
// each other, so their layers skip those pairs before any contact test. The catapult's seat is
// the one trigger that must see enemies.
void NameEnemyLayers() {
  NameLayer(EnemyLayerIndex, Data::UsefulConst::EnemyLayerName);
  NameLayer(EnemyClimbLayerIndex, EnemyClimbLayerName);
  NameLayer(CatapultSeatLayerIndex, CatapultSeatLayerName);
  using Engine::Physics::IgnoreLayerCollision;
  IgnoreLayerCollision(EnemyLayerIndex, EnemyLayerIndex);
  IgnoreLayerCollision(EnemyClimbLayerIndex, EnemyClimbLayerIndex);
  IgnoreLayerCollision(EnemyClimbLayerIndex, EnemyLayerIndex);
  IgnoreLayerCollision(EnemyClimbLayerIndex, CatapultSeatLayerIndex);
  IgnoreLayerCollision(CatapultSeatLayerIndex, CatapultSeatLayerIndex);
}

void NameHoldLayers() {
  NameLayer(PlayerLayerIndex, PlayerLayerName);
  NameLayer(PlayerInteractLayerIndex, PlayerInteractLayerName);
  for (int layer = 0; layer < Engine::Physics::LayerCount; ++layer) {
    Engine::Physics::IgnoreLayerCollision(PlayerInteractLayerIndex, layer, layer != PlayerLayerIndex);
  }
}

// Methods that the enemies' content binds to the looks' events.
void RegisterEnemyViewMethods() {
  using Engine::UI::Methods::Register;
  Register<EnemyArmorBreak>("TryBreak", &EnemyArmorBreak::TryBreak);
  Register<EnemyArmorBreak>("OnStartClimb", &EnemyArmorBreak::OnStartClimb);
  Register<ShooterShowSign>("Show", &ShooterShowSign::Show);
}

}  // namespace

void RegisterEnemyTypes() {
  using Engine::Content::Registry;
  // The enemy itself and its looks.
  Registry::RegisterComponent<EnemyTemplate>();
  Registry::RegisterComponent<EnemyAnimations>();
  Registry::RegisterComponent<EnemyArmorBreak>();
  Registry::RegisterComponent<ShowTakenDamageComponent>();
  Registry::RegisterComponent<ShooterShowSign>();
  Registry::RegisterComponent<SnowballComponent>();
  Registry::RegisterComponent<DestroyOnWallTrigger>();
  // What each kind does.
  Registry::RegisterComponent<SimpleMeleeEnemyComponent>();
  Registry::RegisterComponent<LadderEnemyComponent>();
  Registry::RegisterComponent<ShooterEnemyComponent>();
  Registry::RegisterComponent<BarrelEnemyComponent>();
  Registry::RegisterComponent<FlyEnemyComponent>();
  Registry::RegisterComponent<CatapultEnemyComponent>();
  // Bosses and mini-bosses.
  Registry::RegisterComponent<BossComponent>();
  Registry::RegisterComponent<MiniBossComponent>();
  Registry::RegisterComponent<BossSimpleComponent>();
  Registry::RegisterComponent<BossYetiComponent>();
  Registry::RegisterComponent<MiniBossBarrelComponent>();
  Registry::RegisterComponent<MiniBossElephantComponent>();
  Registry::RegisterComponent<MiniBossMagicianComponent>();
  Registry::RegisterComponent<BossAttackEvent>();
  Registry::RegisterComponent<ElephantShootEvent>();
  Registry::RegisterComponent<BossEnemyAttackEvent>();
  Registry::RegisterComponent<BossAttackArea>();
  // Attacks, catapult rides and climbing.
  Registry::RegisterComponent<EnemyShootEvent>();
  Registry::RegisterComponent<EnemySummonEvent>();
  Registry::RegisterComponent<EnemyCanCatapultedComponent>();
  Registry::RegisterComponent<ClimbOnWallTrigger>();
  Registry::RegisterComponent<EnemyBarricadeTouch>();
  // The looks' editor-bound calls.
  RegisterEnemyViewMethods();
  // Queries that look for enemies find them by this layer's name.
  NameEnemyLayers();
  NameHoldLayers();
}

}  // namespace Modules::QX::Enemies
