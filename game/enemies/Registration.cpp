// The enemies' content types. Each part of the enemies registers its own types here; the
// battlefield items they use register theirs beside them.
#include "game/enemies/Registration.h"

#include "engine/content/Registry.h"
#include "engine/ui/Methods.h"
#include "game/data/PhysicsLayers.h"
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
  // Queries that look for enemies find them by this layer's name; the hold spheres meet the hero only.
  Data::PhysicsLayers::Apply();
}

}  // namespace Modules::QX::Enemies
