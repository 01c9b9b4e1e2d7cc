// The hero's content types.
#include "game/hero/Registration.h"

#include "engine/content/Registry.h"
#include "game/hero/AnimationAttackEvent.h"
#include "game/hero/BulletAnimations.h"
#include "game/hero/BulletOnTrigger.h"
#include "game/hero/BulletSkin.h"
#include "game/hero/BulletTemplate.h"
#include "game/hero/DieOnEnemyTrigger.h"
#include "game/hero/PlayerAnimations.h"
#include "game/hero/PlayerSkins.h"
#include "game/hero/PlayerTemplate.h"
#include "game/hero/PoolParticleEvent.h"
#include "game/hero/PoolParticleTemplate.h"
#include "game/hero/PoolParticlesPrefabs.h"

namespace Modules::QX::Hero {

// Registers the hero module's components and its one asset type with the content registry, so that
// content naming them can be loaded. It has to run before such content is read. A new component or
// asset type of this module that content uses needs its own line here.
void RegisterHeroTypes() {
  using Engine::Content::Registry;
  // The hero and its looks.
  Registry::RegisterComponent<PlayerTemplate>();
  Registry::RegisterComponent<PlayerAnimations>();
  Registry::RegisterComponent<PlayerSkins>();
  Registry::RegisterComponent<DieOnEnemyTrigger>();
  Registry::RegisterComponent<AnimationAttackEvent>();
  // Bullets and hit effects.
  Registry::RegisterComponent<BulletTemplate>();
  Registry::RegisterComponent<BulletOnTrigger>();
  // This type sits in the nested ViewComponents namespace, unlike the others in the list.
  Registry::RegisterComponent<ViewComponents::BulletAnimations>();
  Registry::RegisterComponent<BulletSkin>();
  Registry::RegisterComponent<PoolParticleTemplate>();
  Registry::RegisterComponent<PoolParticleEvent>();
  // The prefab table derives from Asset and is no component, hence the different call.
  Registry::RegisterAsset<PoolParticlesPrefabs>();
}

}  // namespace Modules::QX::Hero
