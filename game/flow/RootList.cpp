// The root list of the game group, position by position. Each row names the system at its
// place, how it is built and what its constructor takes.
#include "game/flow/RootList.h"

#include <iterator>
#include <type_traits>

#include "engine/ecs/ISystem.h"
#include "framework/joystick/JoysitckPanelDrawer.h"
#include "framework/joystick/JoystickConfig.h"
#include "framework/joystick/JoystickSystem.h"
#include "framework/states/StateCleanupSystem.h"
#include "framework/states/TimedDestructorSystem.h"
#include "framework/states/WaitTimerSystem.h"
#include "game/allies/ArcherAttackProcessing.h"
#include "game/allies/CannonAttackProcessing.h"
#include "game/allies/CannonBulletExplosionProcessing.h"
#include "game/allies/DroneAgroProcessing.h"
#include "game/allies/DroneFlyProcessing.h"
#include "game/allies/DroneTryToShoot.h"
#include "game/allies/OnNewUpgradeSignal.h"
#include "game/allies/knights/CatapultAttackProcessing.h"
#include "game/allies/knights/CatapultSpawnProcessing.h"
#include "game/allies/knights/PlayerKnightAgroRemoveTracker.h"
#include "game/allies/knights/PlayerKnightAgroTracker.h"
#include "game/allies/knights/PlayerKnightAttackProcessing.h"
#include "game/allies/knights/PlayerKnightDealDamageProcessing.h"
#include "game/allies/knights/PlayerKnightDestroyer.h"
#include "game/allies/knights/PlayerKnightHittedProcessing.h"
#include "game/battlefield/AddBarrelOnLoseProcessing.h"
#include "game/battlefield/BarrelFallProcessing.h"
#include "game/enemies/bosses/BossLockMoveTracker.h"
#include "game/battlefield/BuyBarrelProcessing.h"
#include "game/enemies/bosses/ElephantFightLogic.h"
#include "game/enemies/EnemyAttackedProcessing.h"
#include "game/enemies/EnemyCanMeleeAttackTracker.h"
#include "game/enemies/EnemyCanShootTracker.h"
#include "game/enemies/EnemyCatapultedProcessing.h"
#include "game/enemies/EnemyClimbProcessing.h"
#include "game/enemies/EnemyDestroyer.h"
#include "game/enemies/EnemyHittedProcessing.h"
#include "game/enemies/EnemyMoveProcessing.h"
#include "game/enemies/EnemyShootProcessing.h"
#include "game/enemies/EnemySummonProcessing.h"
#include "game/enemies/EnemyTargetFinder.h"
#include "game/enemies/FlyEnemyCanAttackTracker.h"
#include "game/battlefield/IcePuddleSpawner.h"
#include "game/battlefield/LadderEnemyInteractedTracker.h"
#include "game/enemies/LadderEnemyMoveProcessing.h"
#include "game/battlefield/LadderFallProcessing.h"
#include "game/battlefield/LadderKillOnFallProcessing.h"
#include "game/enemies/bosses/LeftRightMover.h"
#include "game/battlefield/ProjectileFlyProcessing.h"
#include "game/battlefield/ProjectileLandedTracker.h"
#include "game/battlefield/ProjectileSpawner.h"
#include "game/enemies/RemoveShooterNullTarget.h"
#include "game/battlefield/ShowBarrelShopUISystem.h"
#include "game/battlefield/ShowLadderDangerUIProcessing.h"
#include "game/enemies/SimpleEnemyFightProcessing.h"
#include "game/enemies/SpawnEnemyProcessing.h"
#include "game/enemies/SpeedChangerProcessing.h"
#include "game/enemies/WallClimbStartProcessing.h"
#include "game/enemies/bosses/YetiFightLogic.h"
#include "game/screens/ShowBossTextUISystem.h"
#include "game/screens/tutorial/OnFirstKill.h"
#include "game/screens/tutorial/OnFirstLadderSpawn.h"
#include "game/screens/tutorial/OnFirstLobbyOpen.h"
#include "game/screens/tutorial/TalentTutorialShow.h"
#include "game/screens/UpdateLevelProgressUISystem.h"
#include "game/screens/UpdateShopsAvailableSystem.h"
#include "game/flow/CameraInit.h"
#include "game/flow/ChangeWorldProcessing.h"
#include "game/flow/DestroyAfterTimeProcessing.h"
#include "game/flow/GameExitProcessing.h"
#include "game/flow/GameInit.h"
#include "game/flow/LevelVisualChangeProcessor.h"
#include "game/flow/NewWorldOpenProcessing.h"
#include "game/flow/NextLevelStartSystem.h"
#include "game/flow/OnGamePlayStateEnter.h"
#include "game/flow/OnNextLevelEnter.h"
#include "game/flow/OnRestartRoundEnter.h"
#include "game/flow/OnRoundCompletedEnter.h"
#include "game/flow/OnRoundFailedEnter.h"
#include "game/flow/PandorelAnalyticsEventDispatcher.h"
#include "game/flow/PauseGameProcessing.h"
#include "game/flow/PreviewChangeProcessing.h"
#include "game/flow/RoundCompletedTracker.h"
#include "game/flow/RoundFailedTracker.h"
#include "game/flow/RoundRewardProcessing.h"
#include "game/flow/SmartCameraFollowProcssing.h"
#include "game/flow/WorldTransitionProcessing.h"
#include "game/hero/BulletDestroyer.h"
#include "game/hero/BulletFlyProcessing.h"
#include "game/hero/BulletHittedProcessing.h"
#include "game/hero/BulletLandedTracker.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/FixPlayerOutOfNavmesh.h"
#include "game/hero/MaxPlayerHPUpdate.h"
#include "game/hero/PlayParticleEffector.h"
#include "game/hero/PlayerDataSaver.h"
#include "game/hero/PlayerDestroyer.h"
#include "game/hero/PlayerHittedProcessing.h"
#include "game/hero/PlayerInteractedEffector.h"
#include "game/hero/PlayerMoveAndTargetProcessing.h"
#include "game/hero/PlayerReloadProcessing.h"
#include "game/hero/PlayerResetPosition.h"
#include "game/hero/PlayerReviveProcessing.h"
#include "game/hero/PlayerShotProcessing.h"
#include "game/hero/PlayerTryToShoot.h"
#include "game/hero/PoolParticlesPrefabs.h"
#include "game/hero/StunTimerCounter.h"
#include "game/hero/shots/CritAndHeadshotProcessing.h"
#include "game/hero/shots/CrossShotProcessing.h"
#include "game/hero/shots/ElectricShotProcessing.h"
#include "game/hero/shots/ExplosionShotProcessing.h"
#include "game/hero/shots/FireShotProcessing.h"
#include "game/hero/shots/FrostShotProcessing.h"
#include "game/hero/shots/LifeDrainProcessing.h"
#include "game/hero/shots/PoisonShotProcessing.h"
#include "game/hero/shots/RicochetProcessing.h"
#include "game/hero/shots/TripleShotProcessing.h"
#include "game/hero/UpdatePlayerSkin.h"
#include "game/hero/abilities/ArcherInit.h"
#include "game/hero/abilities/ArcherUltimateProcessing.h"
#include "game/hero/abilities/DamageOverTimeProcessing.h"
#include "game/hero/abilities/NinjaInit.h"
#include "game/hero/abilities/StormTrooperInit.h"
#include "game/hero/abilities/StormTrooperUltimateProcessing.h"
#include "game/hero/abilities/UltimateBulletFlyProcessing.h"
#include "game/hero/abilities/UltimateBulletSpawner.h"
#include "game/hero/abilities/UltimateUIShowDecider.h"
#include "game/meta/BuyLevelProcessing.h"
#include "game/meta/BuyTalentProcessing.h"
#include "game/meta/GloryTalentProcessing.h"
#include "game/meta/HeroesLevelInit.h"
#include "game/meta/InspireTalentProcessing.h"
#include "game/meta/SaveHeroesLevel.h"
#include "game/meta/TalentUpdatesCheckProcessing.h"
#include "game/progression/ChooseBonusUIDecider.h"
#include "game/progression/CloseBonusLayerUISystem.h"
#include "game/progression/NewUpgradeProcessing.h"
#include "game/progression/PlayerGainExperience.h"
#include "game/progression/PlayerPowerUpChecker.h"
#include "game/progression/PlayerUpgradesInit.h"
#include "game/progression/effects/AddMoneyProcessing.h"
#include "game/progression/effects/CorpseEffectsProcessing.h"
#include "game/progression/effects/FireRingLifetimeProcessing.h"
#include "game/progression/effects/HealProcessing.h"
#include "game/progression/effects/InZoneDamageProcessing.h"
#include "game/progression/effects/InZoneDamagingDataUpdating.h"
#include "game/progression/effects/NecromancyProcessing.h"
#include "game/progression/effects/OnNewUpgradeSignal.h"
#include "game/progression/effects/SawMoveProcessing.h"
#include "game/progression/effects/SawUpgradeProcessing.h"
#include "game/progression/effects/ShieldHittedProcessing.h"
#include "game/progression/effects/ShowUpgradeProcessing.h"
#include "game/progression/effects/UpgradesOutlineProcessing.h"
#include "game/progression/effects/ShieldRegen.h"
#include "game/progression/effects/TriggeredDamageZoneProcessing.h"
#include "game/progression/effects/WallAtLevelUpdate.h"
#include "game/rewarded/AddNewKeyProcessing.h"
#include "game/rewarded/AirStrikeProcessing.h"
#include "game/rewarded/ChestClickedProcessing.h"
#include "game/rewarded/CoinAnimationProcessing.h"
#include "game/rewarded/FreeLevelUpShowProcessing.h"
#include "game/rewarded/FrostProcessing.h"
#include "game/rewarded/GetSkinUIProcessing.h"
#include "game/rewarded/LoadLevelProcessing.h"
#include "game/rewarded/MoneyMultiplierProcessing.h"
#include "game/screens/settings/SettingsUIProcessing.h"

namespace Modules::QX::Flow {

namespace {

using Engine::Ecs::ISystem;

// What T's constructor takes, found from the constructors it has.
template <class T>
constexpr RootArgumentKind ConstructorArgumentOf() {
  // The test accepts conversions, so a constructor taking double, int or bool matches too, as does
  // one whose float has a default value. Such a type counts as Number even though it could be
  // built from nothing, and its row must then carry a number. Being the first test, it also wins
  // for a type that has both a float constructor and an asset constructor: that type is given the
  // number and never the asset.
  if constexpr (std::is_constructible_v<T, float>) {
    // Five rows of the table come out here: 48, 76, 77, 78 and 107, with values from 0.15 to 0.3.
    // Adding a float parameter to any other listed system moves it to this branch, and its row
    // then has to change from {} to a Seconds value before the table compiles again.
    return RootArgumentKind::Number;
  } else if constexpr (std::is_constructible_v<T, Joystick::JoystickConfig*>) {
    // Rows 13 and 14 come out here. A constructor that takes a const JoystickConfig* is matched as
    // well, since the plain pointer converts to it, so a system may tighten its parameter to const
    // without any change to its row.
    return RootArgumentKind::JoystickConfig;
  } else if constexpr (std::is_constructible_v<T, Hero::PoolParticlesPrefabs*>) {
    // Only row 106 comes out here. A further kind of asset takes the same steps as this one: an
    // enumerator in RootArgumentKind, a branch here, the matching branch in Construct, a member in
    // RootAssets to read it from, and a constant beside kParticlesPrefabs for the rows to name.
    return RootArgumentKind::ParticlesPrefabs;
  } else {
    // The condition depends on T and sits in the last branch, so it is judged only for types that
    // failed the three tests above. A constructor with two required parameters ends up here and
    // stops the build. So does a system that leaves a pure virtual method of its base without a
    // body: an abstract class is not constructible from anything, and the message then speaks of
    // arguments although the missing override is the cause.
    static_assert(std::is_default_constructible_v<T>, "a root system takes a number, an asset or nothing");
    // The remaining 152 rows come out here, and they are the ones written with {} as their
    // argument. A default RootArgument therefore has to keep None as its kind; with another
    // default, ArgumentsFitTheirConstructors would reject them.
    return RootArgumentKind::None;
  }
}

// Every instance has the same signature whatever T is, which lets one function pointer type in
// RootFactory stand for all 160 systems. That is why the argument and the assets are both passed
// each time, although one system uses at most one of them. Each call makes a new system and hands
// its ownership to the caller as an ISystem.
template <class T>
std::unique_ptr<ISystem> Construct(const RootArgument& argument, const RootAssets& assets) {
  // It has to be constexpr, because the if constexpr chain below needs a compile-time value to
  // drop the branches that do not apply. With ordinary ifs all four make_unique calls would be
  // compiled for every T, and a system that takes nothing would fail on the one that passes a
  // float. Asking ConstructorArgumentOf again, and not the argument's kind, keeps the call tied to
  // the type itself.
  constexpr RootArgumentKind takes = ConstructorArgumentOf<T>();
  if constexpr (takes == RootArgumentKind::Number) {
    // The kind stored in the argument is not looked at here. For the rows of the table
    // ArgumentsFitTheirConstructors has already matched it to T at compile time, so row 107
    // arrives with Number 0.2 and EnemyHittedProcessing is constructed from 0.2. An argument put
    // together elsewhere gets no such check and must hold a meaningful Number.
    return std::make_unique<T>(argument.Number);
  } else if constexpr (takes == RootArgumentKind::JoystickConfig) {
    // The asset is read from what the caller passes in at construction and not from the row, whose
    // argument carries only the kind. The caller therefore has to fill in RootAssets before it
    // builds rows 13 and 14, and both are given the same config when they are built from the same
    // assets.
    return std::make_unique<T>(assets.JoystickConfig);
  } else if constexpr (takes == RootArgumentKind::ParticlesPrefabs) {
    // Handed on just as it is found in assets, with no test or fallback at this point; whatever
    // the caller stored there is what the constructor of PlayParticleEffector receives.
    return std::make_unique<T>(assets.ParticlesPrefabs);
  } else {
    // Neither parameter is used. The empty parentheses value-initialize the object: in a class
    // that has no constructor of its own, members without an initializer start at zero. Once a
    // class gets a written constructor, that constructor has to set them itself.
    return std::make_unique<T>();
  }
}

// Erases the type: it takes T as a template argument and returns a plain value in which T survives
// only as a function pointer and a kind. It is constexpr so that kRootList can be a compile-time
// constant, which the consteval checks below need in order to read it. No system is constructed
// while the table is being made; that waits until someone calls the stored function.
template <class T>
constexpr RootFactory Build() {
  // The test needs T to be a complete type, so a forward declaration is not enough and the header
  // of each listed system has to be included above. It also names the fault early: a class that is
  // not a system is stopped here, and not deep inside the unique_ptr conversion in Construct.
  static_assert(std::is_base_of_v<ISystem, T>);
  // Takes is stored next to the function because the type can no longer be asked once it is
  // erased; the row check compares this stored kind with the one the row names. Both halves come
  // from the same T, so they cannot drift apart when a constructor changes. Taking the address
  // also makes the compiler generate Construct for T, so a constructor that cannot be called shows
  // up when this list is compiled.
  return RootFactory{&Construct<T>, ConstructorArgumentOf<T>()};
}

// The braces fill the kind first and the value second, so the two members of RootArgument must
// stay in that order. The number is passed through unscaled: Seconds(0.15f) in row 76 becomes kind
// Number with value 0.15, and EnemyCanMeleeAttackTracker is constructed from that same 0.15.
constexpr RootArgument Seconds(float seconds) { return RootArgument{RootArgumentKind::Number, seconds}; }
// A marker and not the asset: the table is fixed at compile time, while the config itself is known
// only when the caller supplies RootAssets. The number is left at its default, and Construct does
// not read it for this kind.
constexpr RootArgument kJoystickConfig{RootArgumentKind::JoystickConfig};
// Kept apart from kJoystickConfig so that a mix-up is caught while compiling: naming this one in
// row 13 would set ParticlesPrefabs against the JoystickConfig its factory takes, and the check on
// arguments would fail.
constexpr RootArgument kParticlesPrefabs{RootArgumentKind::ParticlesPrefabs};

// Two classes are named OnNewUpgradeSignal: the upgrade effects' (23) and the allies' (44).
constexpr RootRow kRootList[] = {
    // pos system                                          factory                                       argument
    {  1, "NextLevelStartSystem",                          Build<NextLevelStartSystem>(),                {}},
    {  2, "NewWorldOpenProcessing",                        Build<NewWorldOpenProcessing>(),              {}},
    {  3, "ChangeWorldProcessing",                         Build<ChangeWorldProcessing>(),               {}},
    {  4, "PreviewChangeProcessing",                       Build<PreviewChangeProcessing>(),             {}},
    {  5, "GameInit",                                      Build<GameInit>(),                            {}},
    {  6, "PlayerDataSaver",                               Build<Hero::PlayerDataSaver>(),               {}},
    {  7, "DestroyAfterTimeProcessing",                    Build<DestroyAfterTimeProcessing>(),          {}},
    {  8, "ShowBarrelShopUISystem",                        Build<Enemies::ShowBarrelShopUISystem>(),     {}},
    {  9, "CameraInit",                                    Build<CameraInit>(),                          {}},
    { 10, "PlayerUpgradesInit",                            Build<Progression::PlayerUpgradesInit>(),     {}},
    { 11, "HeroesLevelInit",                               Build<PlayerHeroes::HeroesLevelInit>(),       {}},
    { 12, "SmartCameraFollowProcssing",                    Build<SmartCameraFollowProcssing>(),          {}},
    { 13, "JoystickSystem",                                Build<Joystick::JoystickSystem>(),            kJoystickConfig},
    { 14, "JoysitckPanelDrawer",                           Build<Joystick::JoysitckPanelDrawer>(),       kJoystickConfig},
    { 15, "BuyLevelProcessing",                            Build<PlayerHeroes::BuyLevelProcessing>(),    {}},
    { 16, "BuyTalentProcessing",                           Build<PlayerTalents::BuyTalentProcessing>(),  {}},
    { 17, "ArcherInit",                                    Build<PlayerHeroes::ArcherInit>(),            {}},
    { 18, "StormTrooperInit",                              Build<PlayerHeroes::StormTrooperInit>(),      {}},
    { 19, "NinjaInit",                                     Build<PlayerHeroes::NinjaInit>(),             {}},
    { 20, "PlayerResetPosition",                           Build<Hero::PlayerResetPosition>(),           {}},
    { 21, "UpdatePlayerSkin",                              Build<Hero::UpdatePlayerSkin>(),              {}},
    { 22, "NewUpgradeProcessing",                          Build<Progression::NewUpgradeProcessing>(),   {}},
    { 23, "PlayerUpgrade.Systems.OnNewUpgradeSignal",      Build<PlayerUpgrade::Systems::OnNewUpgradeSignal>(), {}},
    { 24, "TriggeredDamageZoneProcessing",                 Build<PlayerUpgrade::TriggeredDamageZoneProcessing>(), {}},
    { 25, "WallAtLevelUpdate",                             Build<PlayerUpgrade::WallAtLevelUpdate>(),    {}},
    { 26, "HealProcessing",                                Build<PlayerUpgrade::HealProcessing>(), {}},
    { 27, "AddMoneyProcessing",                            Build<PlayerUpgrade::AddMoneyProcessing>(), {}},
    { 28, "SawUpgradeProcessing",                          Build<PlayerUpgrade::SawUpgradeProcessing>(), {}},
    { 29, "SawMoveProcessing",                             Build<PlayerUpgrade::SawMoveProcessing>(), {}},
    { 30, "InZoneDamagingDataUpdating",                    Build<PlayerUpgrade::InZoneDamagingDataUpdating>(), {}},
    { 31, "InZoneDamageProcessing",                        Build<PlayerUpgrade::InZoneDamageProcessing>(), {}},
    { 32, "UpgradesOutlineProcessing",                     Build<PlayerUpgrade::UpgradesOutlineProcessing>(), {}},
    { 33, "CorpseEffectsProcessing",                       Build<PlayerUpgrade::CorpseEffectsProcessing>(), {}},
    { 34, "FireShotProcessing",                            Build<Hero::FireShotProcessing>(),            {}},
    { 35, "PoisonShotProcessing",                          Build<Hero::PoisonShotProcessing>(),          {}},
    { 36, "FireRingLifetimeProcessing",                    Build<PlayerUpgrade::FireRingLifetimeProcessing>(), {}},
    { 37, "MaxPlayerHPUpdate",                             Build<Hero::MaxPlayerHPUpdate>(),             {}},
    { 38, "PlayerMoveAndTargetProcessing",                 Build<Hero::PlayerMoveAndTargetProcessing>(), {}},
    { 39, "PlayerShotProcessing",                          Build<Hero::PlayerShotProcessing>(),          {}},
    { 40, "PlayerTryToShoot",                              Build<Hero::PlayerTryToShoot>(),              {}},
    { 41, "PlayerReloadProcessing",                        Build<Hero::PlayerReloadProcessing>(),        {}},
    { 42, "PlayerInteractedEffector",                      Build<Hero::PlayerInteractedEffector>(),      {}},
    { 43, "StunTimerCounter",                              Build<Hero::StunTimerCounter>(),              {}},
    { 44, "PlayerAssistants.Systems.OnNewUpgradeSignal",   Build<PlayerAssistants::Systems::OnNewUpgradeSignal>(), {}},
    { 45, "PlayerKnightAgroRemoveTracker",                 Build<PlayerAssistants::PlayerKnightAgroRemoveTracker>(), {}},
    { 46, "PlayerKnightDealDamageProcessing",              Build<PlayerAssistants::PlayerKnightDealDamageProcessing>(), {}},
    { 47, "PlayerKnightAttackProcessing",                  Build<PlayerAssistants::PlayerKnightAttackProcessing>(), {}},
    { 48, "PlayerKnightAgroTracker",                       Build<PlayerAssistants::PlayerKnightAgroTracker>(), Seconds(0.3f)},
    { 49, "CatapultAttackProcessing",                      Build<PlayerAssistants::CatapultAttackProcessing>(), {}},
    { 50, "CatapultSpawnProcessing",                       Build<PlayerAssistants::CatapultSpawnProcessing>(), {}},
    { 51, "CannonAttackProcessing",                       Build<PlayerAssistants::CannonAttackProcessing>(), {}},
    { 52, "ArcherAttackProcessing",                       Build<PlayerAssistants::ArcherAttackProcessing>(), {}},
    { 53, "DroneAgroProcessing",                          Build<PlayerAssistants::DroneAgroProcessing>(), {}},
    { 54, "DroneTryToShoot",                              Build<PlayerAssistants::DroneTryToShoot>(),   {}},
    { 55, "DroneFlyProcessing",                           Build<PlayerAssistants::DroneFlyProcessing>(), {}},
    { 56, "ShowUpgradeProcessing",                         Build<PlayerUpgrade::ShowUpgradeProcessing>(), {}},
    { 57, "ShieldRegen",                                   Build<PlayerUpgrade::ShieldRegen>(),          {}},
    { 58, "ArcherUltimateProcessing",                      Build<PlayerHeroes::ArcherUltimateProcessing>(), {}},
    { 59, "UltimateBulletSpawner",                         Build<PlayerHeroes::UltimateBulletSpawner>(), {}},
    { 60, "UltimateBulletFlyProcessing",                   Build<PlayerHeroes::UltimateBulletFlyProcessing>(), {}},
    { 61, "DamageOverTimeProcessing",                      Build<PlayerHeroes::DamageOverTimeProcessing>(), {}},
    { 62, "StormTrooperUltimateProcessing",                Build<PlayerHeroes::StormTrooperUltimateProcessing>(), {}},
    { 63, "LadderFallProcessing",                          Build<Enemies::LadderFallProcessing>(),       {}},
    { 64, "LadderEnemyInteractedTracker",                  Build<Enemies::LadderEnemyInteractedTracker>(), {}},
    { 65, "LadderKillOnFallProcessing",                    Build<Enemies::LadderKillOnFallProcessing>(), {}},
    { 66, "BarrelFallProcessing",                          Build<Enemies::BarrelFallProcessing>(),       {}},
    { 67, "WallClimbStartProcessing",                      Build<Enemies::WallClimbStartProcessing>(),   {}},
    { 68, "AddBarrelOnLoseProcessing",                     Build<Enemies::AddBarrelOnLoseProcessing>(),  {}},
    { 69, "EnemyClimbProcessing",                          Build<Enemies::EnemyClimbProcessing>(),       {}},
    { 70, "IcePuddleSpawner",                              Build<Enemies::Systems::IcePuddleSpawner>(),  {}},
    { 71, "SpawnEnemyProcessing",                          Build<Enemies::SpawnEnemyProcessing>(),       {}},
    { 72, "LadderEnemyMoveProcessing",                     Build<Enemies::LadderEnemyMoveProcessing>(),  {}},
    { 73, "EnemyAttackedProcessing",                       Build<Enemies::EnemyAttackedProcessing>(),    {}},
    { 74, "EnemyTargetFinder",                             Build<Enemies::EnemyTargetFinder>(),          {}},
    { 75, "EnemyMoveProcessing",                           Build<Enemies::EnemyMoveProcessing>(),        {}},
    { 76, "EnemyCanMeleeAttackTracker",                    Build<Enemies::EnemyCanMeleeAttackTracker>(), Seconds(0.15f)},
    { 77, "EnemyCanShootTracker",                          Build<Enemies::EnemyCanShootTracker>(),       Seconds(0.18f)},
    { 78, "FlyEnemyCanAttackTracker",                      Build<Enemies::FlyEnemyCanAttackTracker>(),   Seconds(0.165f)},
    { 79, "EnemyShootProcessing",                          Build<Enemies::EnemyShootProcessing>(),       {}},
    { 80, "SpeedChangerProcessing",                        Build<Enemies::SpeedChangerProcessing>(),     {}},
    { 81, "SimpleEnemyFightProcessing",                    Build<Enemies::SimpleEnemyFightProcessing>(), {}},
    { 82, "EnemyCatapultedProcessing",                     Build<Enemies::EnemyCatapultedProcessing>(),  {}},
    { 83, "RemoveShooterNullTarget",                       Build<Enemies::RemoveShooterNullTarget>(),    {}},
    { 84, "BossLockMoveTracker",                           Build<Enemies::BossLockMoveTracker>(),        {}},
    { 85, "LeftRightMover",                                Build<Enemies::Systems::LeftRightMover>(),    {}},
    { 86, "ElephantFightLogic",                            Build<Enemies::ElephantFightLogic>(),         {}},
    { 87, "YetiFightLogic",                                Build<Enemies::YetiFightLogic>(),             {}},
    { 88, "ProjectileSpawner",                             Build<Enemies::ProjectileSpawner>(),          {}},
    { 89, "ProjectileFlyProcessing",                       Build<Enemies::ProjectileFlyProcessing>(),    {}},
    { 90, "ProjectileLandedTracker",                       Build<Enemies::ProjectileLandedTracker>(),    {}},
    { 91, "BulletFlyProcessing",                           Build<Hero::BulletFlyProcessing>(),           {}},
    { 92, "BulletHittedProcessing",                        Build<Hero::BulletHittedProcessing>(),        {}},
    { 93, "BulletLandedTracker",                           Build<Hero::BulletLandedTracker>(),           {}},
    { 94, "TripleShotProcessing",                          Build<Hero::TripleShotProcessing>(),          {}},
    { 95, "CrossShotProcessing",                           Build<Hero::CrossShotProcessing>(),           {}},
    { 96, "BulletSpawner",                                 Build<Hero::BulletSpawner>(),                 {}},
    { 97, "CritAndHeadshotProcessing",                     Build<Hero::CritAndHeadshotProcessing>(),     {}},
    { 98, "LifeDrainProcessing",                           Build<Hero::LifeDrainProcessing>(),           {}},
    { 99, "ExplosionShotProcessing",                       Build<Hero::ExplosionShotProcessing>(),       {}},
    {100, "FrostShotProcessing",                           Build<Hero::FrostShotProcessing>(),           {}},
    {101, "RicochetProcessing",                            Build<Hero::RicochetProcessing>(),            {}},
    {102, "ElectricShotProcessing",                        Build<Hero::ElectricShotProcessing>(),        {}},
    {103, "CannonBulletExplosionProcessing",              Build<PlayerAssistants::CannonBulletExplosionProcessing>(), {}},
    {104, "AirStrikeProcessing",                           Build<Rewarded::AirStrikeProcessing>(),       {}},
    {105, "PlayerReviveProcessing",                        Build<Hero::PlayerReviveProcessing>(),        {}},
    {106, "PlayParticleEffector",                          Build<Hero::PlayParticleEffector>(),          kParticlesPrefabs},
    {107, "EnemyHittedProcessing",                         Build<Enemies::EnemyHittedProcessing>(),      Seconds(0.2f)},
    {108, "ShieldHittedProcessing",                        Build<PlayerUpgrade::ShieldHittedProcessing>(), {}},
    {109, "PlayerHittedProcessing",                        Build<Hero::PlayerHittedProcessing>(),        {}},
    {110, "PlayerKnightHittedProcessing",                  Build<PlayerAssistants::PlayerKnightHittedProcessing>(), {}},
    {111, "EnemySummonProcessing",                         Build<Enemies::EnemySummonProcessing>(),      {}},
    {112, "NecromancyProcessing",                          Build<PlayerUpgrade::NecromancyProcessing>(), {}},
    {113, "PlayerGainExperience",                          Build<Progression::PlayerGainExperience>(),   {}},
    {114, "PlayerPowerUpChecker",                          Build<Progression::PlayerPowerUpChecker>(),   {}},
    {115, "InspireTalentProcessing",                       Build<PlayerTalents::InspireTalentProcessing>(),{}},
    {116, "OnFirstKill",                                   Build<Tutorial::OnFirstKill>(),               {}},
    {117, "OnFirstLadderSpawn",                            Build<Tutorial::OnFirstLadderSpawn>(),        {}},
    {118, "TalentTutorialShow",                            Build<Tutorial::TalentTutorialShow>(),        {}},
    {119, "UpdateLevelProgressUISystem",                   Build<Screens::UpdateLevelProgressUISystem>(), {}},
    {120, "ShowLadderDangerUIProcessing",                  Build<Enemies::ShowLadderDangerUIProcessing>(), {}},
    {121, "BuyBarrelProcessing",                           Build<Enemies::BuyBarrelProcessing>(),        {}},
    {122, "ShowBossTextUISystem",                          Build<Screens::ShowBossTextUISystem>(),       {}},
    {123, "UltimateUIShowDecider",                         Build<PlayerHeroes::UltimateUIShowDecider>(), {}},
    {124, "ChooseBonusUIDecider",                          Build<Progression::ChooseBonusUIDecider>(),   {}},
    {125, "CloseBonusLayerUISystem",                       Build<Progression::CloseBonusLayerUISystem>(),{}},
    {126, "SettingsUIProcessing",                          Build<Settings::SettingsUIProcessing>(),      {}},
    {127, "PlayerDestroyer",                               Build<Hero::PlayerDestroyer>(),               {}},
    {128, "EnemyDestroyer",                                Build<Enemies::EnemyDestroyer>(),             {}},
    {129, "BulletDestroyer",                               Build<Hero::BulletDestroyer>(),               {}},
    {130, "PlayerKnightDestroyer",                         Build<PlayerAssistants::PlayerKnightDestroyer>(), {}},
    {131, "SaveHeroesLevel",                               Build<PlayerHeroes::SaveHeroesLevel>(),       {}},
    {132, "FrostProcessing",                               Build<Rewarded::FrostProcessing>(),           {}},
    {133, "FreeLevelUpShowProcessing",                     Build<Rewarded::FreeLevelUpShowProcessing>(), {}},
    {134, "MoneyMultiplierProcessing",                     Build<Rewarded::MoneyMultiplierProcessing>(), {}},
    {135, "CoinAnimationProcessing",                       Build<Rewarded::CoinAnimationProcessing>(),   {}},
    {136, "LoadLevelProcessing",                           Build<Rewarded::LoadLevelProcessing>(),       {}},
    {137, "GetSkinUIProcessing",                           Build<Rewarded::GetSkinUIProcessing>(),       {}},
    {138, "AddNewKeyProcessing",                           Build<Rewarded::AddNewKeyProcessing>(),       {}},
    {139, "ChestClickedProcessing",                        Build<Rewarded::ChestClickedProcessing>(),    {}},
    {140, "RoundFailedTracker",                            Build<RoundFailedTracker>(),                  {}},
    {141, "RoundCompletedTracker",                         Build<RoundCompletedTracker>(),               {}},
    {142, "PandorelAnalyticsEventDispatcher",              Build<PandorelAnalyticsEventDispatcher>(),    {}},
    {143, "LevelVisualChangeProcessor",                    Build<LevelVisualChangeProcessor>(),          {}},
    {144, "WorldTransitionProcessing",                     Build<WorldTransitionProcessing>(),           {}},
    {145, "GloryTalentProcessing",                         Build<PlayerTalents::GloryTalentProcessing>(),{}},
    {146, "RoundRewardProcessing",                         Build<RoundRewardProcessing>(),               {}},
    {147, "GameExitProcessing",                            Build<GameExitProcessing>(),                  {}},
    {148, "TalentUpdatesCheckProcessing",                  Build<PlayerTalents::TalentUpdatesCheckProcessing>(),{}},
    {149, "StateCleanupSystem",                            Build<States::StateCleanupSystem>(),          {}},
    {150, "OnRestartRoundEnter",                           Build<OnRestartRoundEnter>(),                 {}},
    {151, "OnNextLevelEnter",                              Build<OnNextLevelEnter>(),                    {}},
    {152, "OnGamePlayStateEnter",                          Build<OnGamePlayStateEnter>(),                {}},
    {153, "OnRoundCompletedEnter",                         Build<OnRoundCompletedEnter>(),               {}},
    {154, "OnRoundFailedEnter",                            Build<OnRoundFailedEnter>(),                  {}},
    {155, "OnFirstLobbyOpen",                              Build<Tutorial::OnFirstLobbyOpen>(),          {}},
    {156, "UpdateShopsAvailableSystem",                    Build<Screens::UpdateShopsAvailableSystem>(), {}},
    {157, "FixPlayerOutOfNavmesh",                         Build<Hero::FixPlayerOutOfNavmesh>(),         {}},
    {158, "TimedDestructorSystem",                         Build<States::TimedDestructorSystem>(),       {}},
    {159, "WaitTimerSystem",                               Build<States::WaitTimerSystem>(),             {}},
    {160, "PauseGameProcessing",                           Build<PauseGameProcessing>(),                 {}},
};

// Being consteval, it can run only in the compiler, so the order is settled before the program
// starts and costs nothing at run time. Positions are written out by hand in the rows, and this is
// what keeps them honest: a row inserted in the middle means renumbering each row after it. The
// name is tested only for being non-empty; whether it matches the class given to Build is left to
// whoever edits the row.
consteval bool PositionsRunFromOneInOrder() {
  // Index i must hold position i + 1, which rules out gaps, repeats and swaps in one comparison.
  // If rows 48 and 49 traded places, index 47 would hold 49 where 48 is wanted and the loop would
  // stop there. A second 5 after the first would sit at index 5, where 6 is wanted. The cast
  // brings the index to the signed type that the position is compared in.
  for (std::size_t i = 0; i < std::size(kRootList); ++i)
    if (kRootList[i].Position != static_cast<int>(i) + 1 || kRootList[i].System.empty()) return false;
  // Says nothing about how long the list is: a table cut off after row 159 would still get here,
  // since 1 to 159 is in order too. The comparison with RootListLength covers that case.
  return true;
}

// Catches the mistake that Construct cannot see, namely a row that promises one thing while its
// system's constructor wants another. It compares kinds only, so a changed value such as 0.18 for
// 0.15 passes. Removing the float from a listed constructor makes its row fail here until the
// Seconds argument is taken out as well.
consteval bool ArgumentsFitTheirConstructors() {
  // Built is asked first because Takes is read through a dereference, which has to be skipped for
  // a row that has no factory; such a row passes whatever argument it names. Two mismatches for
  // example: row 76 with {} would set None against Number, and row 1 with Seconds(1.0f) would set
  // Number against None. Either one returns false.
  for (const RootRow& row : kRootList)
    if (row.Factory.Built() && *row.Factory.Takes != row.Argument.Kind) return false;
  // Reached only after all rows have been compared, since the first mismatch returns at once. The
  // result is a bare yes or no and does not tell which row was wrong, so after a failure look
  // first at the row or the constructor that was last changed.
  return true;
}

// Ties the table to the constant that other code can use for its length. Adding or dropping a row
// therefore means changing RootListLength in the same step. Together with the order check it also
// fixes the last row: its position equals RootListLength.
static_assert(std::size(kRootList) == RootListLength);
// The message spells out 160 as text, so it has to be edited by hand when the length changes; the
// check itself takes its bound from the table.
static_assert(PositionsRunFromOneInOrder(), "rows are numbered 1 to 160 in order");
// Stands after the table because the function needs the finished rows. It runs again on each
// compile of this source, so a constructor changed in a system's own header is noticed here
// without anyone touching the list.
static_assert(ArgumentsFitTheirConstructors(), "a built row's argument is what its constructor takes");

}  // namespace

// The table has internal linkage, so this view is how other sources reach it. Nothing is copied:
// the span points at the constexpr array, which lives as long as the program, so callers may keep
// the span or pointers into it. The rows are const and shared by all callers. Position p is found
// at index p - 1, which the order check guarantees; JoystickSystem, at position 13, is
// RootList()[12].
std::span<const RootRow> RootList() { return kRootList; }

}  // namespace Modules::QX::Flow
