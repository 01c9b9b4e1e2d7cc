// The root list as the game's frame order: all 160 names in their places, every built system
// at its position in the group "LFGame", the constructor arguments of the Part-numbered rows,
// and the 50 one-frame types in registration order, each built one removed by its own step.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ecs/DelHereSystem.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/joystick/JoysitckPanelDrawer.h"
#include "framework/joystick/JoystickSystem.h"
#include "framework/states/Components.h"
#include "framework/states/StateCleanupSystem.h"
#include "framework/states/TimedDestructorSystem.h"
#include "framework/states/WaitTimerSystem.h"
#include "game/allies/knights/CatapultAttackProcessing.h"
#include "game/allies/knights/CatapultSpawnProcessing.h"
#include "game/allies/knights/Components.h"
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
#include "game/enemies/Components.h"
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
#include "game/flow/CameraInit.h"
#include "game/flow/ChangeWorldProcessing.h"
#include "game/flow/Components.h"
#include "game/flow/DestroyAfterTimeProcessing.h"
#include "game/flow/ExitTriggered.h"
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
#include "game/flow/OneFrameList.h"
#include "game/flow/PandorelAnalyticsEventDispatcher.h"
#include "game/flow/PauseGameProcessing.h"
#include "game/flow/PreviewChangeProcessing.h"
#include "game/flow/RootList.h"
#include "game/flow/RoundCompletedTracker.h"
#include "game/flow/RoundFailedTracker.h"
#include "game/flow/RoundRewardProcessing.h"
#include "game/flow/SmartCameraFollowProcssing.h"
#include "game/flow/WorldComponents.h"
#include "game/flow/WorldTransitionProcessing.h"
#include "game/hero/BulletDestroyer.h"
#include "game/hero/BulletFlyProcessing.h"
#include "game/hero/BulletHittedProcessing.h"
#include "game/hero/BulletLandedTracker.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/Components.h"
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
#include "game/hero/StunTimerCounter.h"
#include "game/hero/UpdatePlayerSkin.h"
#include "game/hero/shots/Components.h"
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
#include "game/hero/abilities/ArcherInit.h"
#include "game/hero/abilities/ArcherUltimateProcessing.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/abilities/DamageOverTimeProcessing.h"
#include "game/hero/abilities/NinjaInit.h"
#include "game/hero/abilities/StormTrooperInit.h"
#include "game/hero/abilities/StormTrooperUltimateProcessing.h"
#include "game/hero/abilities/UltimateBulletFlyProcessing.h"
#include "game/hero/abilities/UltimateBulletSpawner.h"
#include "game/hero/abilities/UltimateUIShowDecider.h"
#include "game/meta/BuyLevelProcessing.h"
#include "game/meta/BuyTalentProcessing.h"
#include "game/meta/Components.h"
#include "game/meta/GloryTalentProcessing.h"
#include "game/meta/HeroesLevelInit.h"
#include "game/meta/InspireTalentProcessing.h"
#include "game/meta/SaveHeroesLevel.h"
#include "game/meta/TalentUpdatesCheckProcessing.h"
#include "game/rewarded/AddNewKeyProcessing.h"
#include "game/rewarded/AirStrikeProcessing.h"
#include "game/rewarded/ChestClickedProcessing.h"
#include "game/rewarded/CoinAnimationProcessing.h"
#include "game/rewarded/FreeLevelUpShowProcessing.h"
#include "game/rewarded/FrostProcessing.h"
#include "game/rewarded/GetSkinUIProcessing.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/LoadLevelProcessing.h"
#include "game/rewarded/MoneyMultiplierProcessing.h"
#include "game/screens/settings/SettingsUIProcessing.h"
#include "game/progression/Components.h"
#include "game/allies/ArcherAttackProcessing.h"
#include "game/allies/CannonAttackProcessing.h"
#include "game/allies/CannonBulletExplosionProcessing.h"
#include "game/allies/DroneAgroProcessing.h"
#include "game/allies/DroneFlyProcessing.h"
#include "game/allies/DroneTryToShoot.h"
#include "game/allies/OnNewUpgradeSignal.h"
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
#include "game/progression/effects/Components.h"
#include "game/screens/ShowBossTextUISystem.h"
#include "game/screens/UpdateLevelProgressUISystem.h"
#include "game/screens/UpdateShopsAvailableSystem.h"
#include "game/screens/tutorial/OnFirstKill.h"
#include "game/screens/tutorial/OnFirstLadderSpawn.h"
#include "game/screens/tutorial/OnFirstLobbyOpen.h"
#include "game/screens/tutorial/TalentTutorialShow.h"

namespace {

using namespace Modules::QX::Flow;
using Engine::Ecs::ISystem;
using Engine::Ecs::Systems;

// Index i holds the name of position i + 1, so "NextLevelStartSystem" at index 0 is position 1 and
// "PauseGameProcessing" at index 159 is position 160. The names are bare class names, except that
// two systems are both called OnNewUpgradeSignal; those two, at positions 23 and 44, carry their
// namespace path to be told apart. Inserting a system in the middle shifts every later position,
// so the numbers in kBuiltSystems and in the expected arguments below have to move with it.
constexpr std::string_view kRootNames[] = {
    "NextLevelStartSystem", "NewWorldOpenProcessing", "ChangeWorldProcessing", "PreviewChangeProcessing",
    "GameInit", "PlayerDataSaver", "DestroyAfterTimeProcessing", "ShowBarrelShopUISystem", "CameraInit",
    "PlayerUpgradesInit", "HeroesLevelInit", "SmartCameraFollowProcssing", "JoystickSystem",
    "JoysitckPanelDrawer", "BuyLevelProcessing", "BuyTalentProcessing", "ArcherInit", "StormTrooperInit",
    "NinjaInit", "PlayerResetPosition", "UpdatePlayerSkin", "NewUpgradeProcessing",
    "PlayerUpgrade.Systems.OnNewUpgradeSignal", "TriggeredDamageZoneProcessing", "WallAtLevelUpdate",
    "HealProcessing", "AddMoneyProcessing", "SawUpgradeProcessing", "SawMoveProcessing",
    "InZoneDamagingDataUpdating", "InZoneDamageProcessing", "UpgradesOutlineProcessing",
    "CorpseEffectsProcessing", "FireShotProcessing", "PoisonShotProcessing", "FireRingLifetimeProcessing",
    "MaxPlayerHPUpdate", "PlayerMoveAndTargetProcessing", "PlayerShotProcessing", "PlayerTryToShoot",
    "PlayerReloadProcessing", "PlayerInteractedEffector", "StunTimerCounter",
    "PlayerAssistants.Systems.OnNewUpgradeSignal", "PlayerKnightAgroRemoveTracker",
    "PlayerKnightDealDamageProcessing", "PlayerKnightAttackProcessing", "PlayerKnightAgroTracker",
    "CatapultAttackProcessing", "CatapultSpawnProcessing", "CannonAttackProcessing", "ArcherAttackProcessing",
    "DroneAgroProcessing", "DroneTryToShoot", "DroneFlyProcessing", "ShowUpgradeProcessing", "ShieldRegen",
    "ArcherUltimateProcessing", "UltimateBulletSpawner", "UltimateBulletFlyProcessing",
    "DamageOverTimeProcessing", "StormTrooperUltimateProcessing", "LadderFallProcessing",
    "LadderEnemyInteractedTracker", "LadderKillOnFallProcessing", "BarrelFallProcessing",
    "WallClimbStartProcessing", "AddBarrelOnLoseProcessing", "EnemyClimbProcessing", "IcePuddleSpawner",
    "SpawnEnemyProcessing", "LadderEnemyMoveProcessing", "EnemyAttackedProcessing", "EnemyTargetFinder",
    "EnemyMoveProcessing", "EnemyCanMeleeAttackTracker", "EnemyCanShootTracker", "FlyEnemyCanAttackTracker",
    "EnemyShootProcessing", "SpeedChangerProcessing", "SimpleEnemyFightProcessing",
    "EnemyCatapultedProcessing", "RemoveShooterNullTarget", "BossLockMoveTracker", "LeftRightMover",
    "ElephantFightLogic", "YetiFightLogic", "ProjectileSpawner", "ProjectileFlyProcessing",
    "ProjectileLandedTracker", "BulletFlyProcessing", "BulletHittedProcessing", "BulletLandedTracker",
    "TripleShotProcessing", "CrossShotProcessing", "BulletSpawner", "CritAndHeadshotProcessing",
    "LifeDrainProcessing", "ExplosionShotProcessing", "FrostShotProcessing", "RicochetProcessing",
    "ElectricShotProcessing", "CannonBulletExplosionProcessing", "AirStrikeProcessing",
    "PlayerReviveProcessing", "PlayParticleEffector", "EnemyHittedProcessing", "ShieldHittedProcessing",
    "PlayerHittedProcessing", "PlayerKnightHittedProcessing", "EnemySummonProcessing", "NecromancyProcessing",
    "PlayerGainExperience", "PlayerPowerUpChecker", "InspireTalentProcessing", "OnFirstKill",
    "OnFirstLadderSpawn", "TalentTutorialShow", "UpdateLevelProgressUISystem", "ShowLadderDangerUIProcessing",
    "BuyBarrelProcessing", "ShowBossTextUISystem", "UltimateUIShowDecider", "ChooseBonusUIDecider",
    "CloseBonusLayerUISystem", "SettingsUIProcessing", "PlayerDestroyer", "EnemyDestroyer", "BulletDestroyer",
    "PlayerKnightDestroyer", "SaveHeroesLevel", "FrostProcessing", "FreeLevelUpShowProcessing",
    "MoneyMultiplierProcessing", "CoinAnimationProcessing", "LoadLevelProcessing", "GetSkinUIProcessing",
    "AddNewKeyProcessing", "ChestClickedProcessing", "RoundFailedTracker", "RoundCompletedTracker",
    "PandorelAnalyticsEventDispatcher", "LevelVisualChangeProcessor", "WorldTransitionProcessing",
    "GloryTalentProcessing", "RoundRewardProcessing", "GameExitProcessing", "TalentUpdatesCheckProcessing",
    "StateCleanupSystem", "OnRestartRoundEnter", "OnNextLevelEnter", "OnGamePlayStateEnter",
    "OnRoundCompletedEnter", "OnRoundFailedEnter", "OnFirstLobbyOpen", "UpdateShopsAvailableSystem",
    "FixPlayerOutOfNavmesh", "TimedDestructorSystem", "WaitTimerSystem", "PauseGameProcessing",
};
// The array takes its size from its initialisers, so a forgotten or extra name stops the build
// instead of waiting for a test run. A dropped comma is caught as well: adjacent string literals
// join into one, which would leave 159 names instead of 160. Two swapped names keep the size and
// are found only by the test that walks the rows.
static_assert(std::size(kRootNames) == RootListLength);

// Index i holds the type registered as number i + 1, written without its namespace: "StateEnter"
// stands for the type in Modules::States and "UltimateCallSignal" for one nested in a Components
// namespace. Because the bare name does not say which namespace is meant, kBuiltOneFrame pins the
// actual type for the same number, and a change in the order has to be made in both tables.
constexpr std::string_view kOneFrameNames[] = {
    "StateEnter", "DestroySignal", "ShotSignal", "PlayerInteractedSignal", "NewUpgradeSignal", "HittedSignal",
    "AnimationAttackEventSignal", "EnemyHittedSignal", "AddMoreHPSignal", "HealSignal", "WallTouchedSignal",
    "LadderSpawnedSignal", "BuyBarrelSignal", "BulletHittedEnemySignal", "AddMoneySignal",
    "PlayParticleSignal", "LastEnemyKilled", "BarrelShopShowedSignal", "FrostSignal", "AirStrikeSignal",
    "AirStrikeDamageSignal", "DoEnemyFrostSignal", "ReviveSignal", "GiveMoneySignal", "LoadNextLevelSignal",
    "ChestButtonPressedSignal", "ShootSignal", "SummonSignal", "SpawnedSignal", "UpdatePlayerSkinSignal",
    "SaveHeroesLevelSignal", "UltimateCallSignal", "BuyLevelSignal", "ChangeWorldSignal", "NewExpSignal",
    "BonusUIClosedSignal", "UpdateWallSignal", "ExitTriggered", "UpdateInZoneDamageDataSignal",
    "SpawnFireRingSignal", "SetPauseSignal", "KnightTryToAttackSignal", "NextWaveSignal", "LastHittedSignal",
    "ElephantAttackSignal", "BuyTalentSignal", "BossAttackedSignal", "LoadingViewHiddenSignal",
    "PowerUpSignal", "ExitGameSignal",
};
// Ties the number of names to the length constant that goes with the list, at compile time. The
// rows themselves are compared with this array only when the tests run, so changing the constant
// and the names together still leaves the list to be checked there.
static_assert(std::size(kOneFrameNames) == OneFrameListLength);

// Each instantiation is an ordinary function with the same signature, which is what lets the two
// tables below store checks for unrelated classes in one std::function type. The type is compared
// and not a name, so the two systems called OnNewUpgradeSignal are told apart, and so are two
// DelHereSystem instantiations that differ only in the component they remove.
template <class T>
bool Is(const ISystem* system) {
  // A dynamic_cast of a null pointer gives null, so a factory that returned nothing fails its
  // check instead of crashing the test. A class derived from T would pass too: the check asks
  // whether the object can be used as a T, not whether it is exactly one.
  return dynamic_cast<const T*>(system) != nullptr;
}

// Every system that exists, at the position it must hold.
const std::vector<std::pair<int, std::function<bool(const ISystem*)>>> kBuiltSystems = {
    {1, Is<NextLevelStartSystem>},
    {2, Is<NewWorldOpenProcessing>},
    {3, Is<ChangeWorldProcessing>},
    {4, Is<PreviewChangeProcessing>},
    {5, Is<GameInit>},
    {6, Is<Modules::QX::Hero::PlayerDataSaver>},
    {7, Is<DestroyAfterTimeProcessing>},
    {8, Is<Modules::QX::Enemies::ShowBarrelShopUISystem>},
    {9, Is<CameraInit>},
    {10, Is<Modules::QX::Progression::PlayerUpgradesInit>},
    {11, Is<Modules::QX::PlayerHeroes::HeroesLevelInit>},
    {12, Is<SmartCameraFollowProcssing>},
    {13, Is<Modules::Joystick::JoystickSystem>},
    {14, Is<Modules::Joystick::JoysitckPanelDrawer>},
    {15, Is<Modules::QX::PlayerHeroes::BuyLevelProcessing>},
    {16, Is<Modules::QX::PlayerTalents::BuyTalentProcessing>},
    {17, Is<Modules::QX::PlayerHeroes::ArcherInit>},
    {18, Is<Modules::QX::PlayerHeroes::StormTrooperInit>},
    {19, Is<Modules::QX::PlayerHeroes::NinjaInit>},
    {20, Is<Modules::QX::Hero::PlayerResetPosition>},
    {21, Is<Modules::QX::Hero::UpdatePlayerSkin>},
    {22, Is<Modules::QX::Progression::NewUpgradeProcessing>},
    {23, Is<Modules::QX::PlayerUpgrade::Systems::OnNewUpgradeSignal>},
    {24, Is<Modules::QX::PlayerUpgrade::TriggeredDamageZoneProcessing>},
    {25, Is<Modules::QX::PlayerUpgrade::WallAtLevelUpdate>},
    {26, Is<Modules::QX::PlayerUpgrade::HealProcessing>},
    {27, Is<Modules::QX::PlayerUpgrade::AddMoneyProcessing>},
    {28, Is<Modules::QX::PlayerUpgrade::SawUpgradeProcessing>},
    {29, Is<Modules::QX::PlayerUpgrade::SawMoveProcessing>},
    {30, Is<Modules::QX::PlayerUpgrade::InZoneDamagingDataUpdating>},
    {31, Is<Modules::QX::PlayerUpgrade::InZoneDamageProcessing>},
    {32, Is<Modules::QX::PlayerUpgrade::UpgradesOutlineProcessing>},
    {33, Is<Modules::QX::PlayerUpgrade::CorpseEffectsProcessing>},
    {34, Is<Modules::QX::Hero::FireShotProcessing>},
    {35, Is<Modules::QX::Hero::PoisonShotProcessing>},
    {36, Is<Modules::QX::PlayerUpgrade::FireRingLifetimeProcessing>},
    {37, Is<Modules::QX::Hero::MaxPlayerHPUpdate>},
    {38, Is<Modules::QX::Hero::PlayerMoveAndTargetProcessing>},
    {39, Is<Modules::QX::Hero::PlayerShotProcessing>},
    {40, Is<Modules::QX::Hero::PlayerTryToShoot>},
    {41, Is<Modules::QX::Hero::PlayerReloadProcessing>},
    {42, Is<Modules::QX::Hero::PlayerInteractedEffector>},
    {43, Is<Modules::QX::Hero::StunTimerCounter>},
    {44, Is<Modules::QX::PlayerAssistants::Systems::OnNewUpgradeSignal>},
    {45, Is<Modules::QX::PlayerAssistants::PlayerKnightAgroRemoveTracker>},
    {46, Is<Modules::QX::PlayerAssistants::PlayerKnightDealDamageProcessing>},
    {47, Is<Modules::QX::PlayerAssistants::PlayerKnightAttackProcessing>},
    {48, Is<Modules::QX::PlayerAssistants::PlayerKnightAgroTracker>},
    {49, Is<Modules::QX::PlayerAssistants::CatapultAttackProcessing>},
    {50, Is<Modules::QX::PlayerAssistants::CatapultSpawnProcessing>},
    {51, Is<Modules::QX::PlayerAssistants::CannonAttackProcessing>},
    {52, Is<Modules::QX::PlayerAssistants::ArcherAttackProcessing>},
    {53, Is<Modules::QX::PlayerAssistants::DroneAgroProcessing>},
    {54, Is<Modules::QX::PlayerAssistants::DroneTryToShoot>},
    {55, Is<Modules::QX::PlayerAssistants::DroneFlyProcessing>},
    {56, Is<Modules::QX::PlayerUpgrade::ShowUpgradeProcessing>},
    {57, Is<Modules::QX::PlayerUpgrade::ShieldRegen>},
    {58, Is<Modules::QX::PlayerHeroes::ArcherUltimateProcessing>},
    {59, Is<Modules::QX::PlayerHeroes::UltimateBulletSpawner>},
    {60, Is<Modules::QX::PlayerHeroes::UltimateBulletFlyProcessing>},
    {61, Is<Modules::QX::PlayerHeroes::DamageOverTimeProcessing>},
    {62, Is<Modules::QX::PlayerHeroes::StormTrooperUltimateProcessing>},
    {63, Is<Modules::QX::Enemies::LadderFallProcessing>},
    {64, Is<Modules::QX::Enemies::LadderEnemyInteractedTracker>},
    {65, Is<Modules::QX::Enemies::LadderKillOnFallProcessing>},
    {66, Is<Modules::QX::Enemies::BarrelFallProcessing>},
    {67, Is<Modules::QX::Enemies::WallClimbStartProcessing>},
    {68, Is<Modules::QX::Enemies::AddBarrelOnLoseProcessing>},
    {69, Is<Modules::QX::Enemies::EnemyClimbProcessing>},
    {70, Is<Modules::QX::Enemies::Systems::IcePuddleSpawner>},
    {71, Is<Modules::QX::Enemies::SpawnEnemyProcessing>},
    {72, Is<Modules::QX::Enemies::LadderEnemyMoveProcessing>},
    {73, Is<Modules::QX::Enemies::EnemyAttackedProcessing>},
    {74, Is<Modules::QX::Enemies::EnemyTargetFinder>},
    {75, Is<Modules::QX::Enemies::EnemyMoveProcessing>},
    {76, Is<Modules::QX::Enemies::EnemyCanMeleeAttackTracker>},
    {77, Is<Modules::QX::Enemies::EnemyCanShootTracker>},
    {78, Is<Modules::QX::Enemies::FlyEnemyCanAttackTracker>},
    {79, Is<Modules::QX::Enemies::EnemyShootProcessing>},
    {80, Is<Modules::QX::Enemies::SpeedChangerProcessing>},
    {81, Is<Modules::QX::Enemies::SimpleEnemyFightProcessing>},
    {82, Is<Modules::QX::Enemies::EnemyCatapultedProcessing>},
    {83, Is<Modules::QX::Enemies::RemoveShooterNullTarget>},
    {84, Is<Modules::QX::Enemies::BossLockMoveTracker>},
    {85, Is<Modules::QX::Enemies::Systems::LeftRightMover>},
    {86, Is<Modules::QX::Enemies::ElephantFightLogic>},
    {87, Is<Modules::QX::Enemies::YetiFightLogic>},
    {88, Is<Modules::QX::Enemies::ProjectileSpawner>},
    {89, Is<Modules::QX::Enemies::ProjectileFlyProcessing>},
    {90, Is<Modules::QX::Enemies::ProjectileLandedTracker>},
    {91, Is<Modules::QX::Hero::BulletFlyProcessing>},
    {92, Is<Modules::QX::Hero::BulletHittedProcessing>},
    {93, Is<Modules::QX::Hero::BulletLandedTracker>},
    {94, Is<Modules::QX::Hero::TripleShotProcessing>},
    {95, Is<Modules::QX::Hero::CrossShotProcessing>},
    {96, Is<Modules::QX::Hero::BulletSpawner>},
    {97, Is<Modules::QX::Hero::CritAndHeadshotProcessing>},
    {98, Is<Modules::QX::Hero::LifeDrainProcessing>},
    {99, Is<Modules::QX::Hero::ExplosionShotProcessing>},
    {100, Is<Modules::QX::Hero::FrostShotProcessing>},
    {101, Is<Modules::QX::Hero::RicochetProcessing>},
    {102, Is<Modules::QX::Hero::ElectricShotProcessing>},
    {103, Is<Modules::QX::PlayerAssistants::CannonBulletExplosionProcessing>},
    {104, Is<Modules::QX::Rewarded::AirStrikeProcessing>},
    {105, Is<Modules::QX::Hero::PlayerReviveProcessing>},
    {106, Is<Modules::QX::Hero::PlayParticleEffector>},
    {107, Is<Modules::QX::Enemies::EnemyHittedProcessing>},
    {108, Is<Modules::QX::PlayerUpgrade::ShieldHittedProcessing>},
    {109, Is<Modules::QX::Hero::PlayerHittedProcessing>},
    {110, Is<Modules::QX::PlayerAssistants::PlayerKnightHittedProcessing>},
    {111, Is<Modules::QX::Enemies::EnemySummonProcessing>},
    {112, Is<Modules::QX::PlayerUpgrade::NecromancyProcessing>},
    {113, Is<Modules::QX::Progression::PlayerGainExperience>},
    {114, Is<Modules::QX::Progression::PlayerPowerUpChecker>},
    {115, Is<Modules::QX::PlayerTalents::InspireTalentProcessing>},
    {116, Is<Modules::QX::Tutorial::OnFirstKill>},
    {117, Is<Modules::QX::Tutorial::OnFirstLadderSpawn>},
    {118, Is<Modules::QX::Tutorial::TalentTutorialShow>},
    {119, Is<Modules::QX::Screens::UpdateLevelProgressUISystem>},
    {120, Is<Modules::QX::Enemies::ShowLadderDangerUIProcessing>},
    {121, Is<Modules::QX::Enemies::BuyBarrelProcessing>},
    {122, Is<Modules::QX::Screens::ShowBossTextUISystem>},
    {123, Is<Modules::QX::PlayerHeroes::UltimateUIShowDecider>},
    {124, Is<Modules::QX::Progression::ChooseBonusUIDecider>},
    {125, Is<Modules::QX::Progression::CloseBonusLayerUISystem>},
    {126, Is<Modules::QX::Settings::SettingsUIProcessing>},
    {127, Is<Modules::QX::Hero::PlayerDestroyer>},
    {128, Is<Modules::QX::Enemies::EnemyDestroyer>},
    {129, Is<Modules::QX::Hero::BulletDestroyer>},
    {130, Is<Modules::QX::PlayerAssistants::PlayerKnightDestroyer>},
    {131, Is<Modules::QX::PlayerHeroes::SaveHeroesLevel>},
    {132, Is<Modules::QX::Rewarded::FrostProcessing>},
    {133, Is<Modules::QX::Rewarded::FreeLevelUpShowProcessing>},
    {134, Is<Modules::QX::Rewarded::MoneyMultiplierProcessing>},
    {135, Is<Modules::QX::Rewarded::CoinAnimationProcessing>},
    {136, Is<Modules::QX::Rewarded::LoadLevelProcessing>},
    {137, Is<Modules::QX::Rewarded::GetSkinUIProcessing>},
    {138, Is<Modules::QX::Rewarded::AddNewKeyProcessing>},
    {139, Is<Modules::QX::Rewarded::ChestClickedProcessing>},
    {140, Is<RoundFailedTracker>},
    {141, Is<RoundCompletedTracker>},
    {142, Is<PandorelAnalyticsEventDispatcher>},
    {143, Is<LevelVisualChangeProcessor>},
    {144, Is<WorldTransitionProcessing>},
    {145, Is<Modules::QX::PlayerTalents::GloryTalentProcessing>},
    {146, Is<RoundRewardProcessing>},
    {147, Is<GameExitProcessing>},
    {148, Is<Modules::QX::PlayerTalents::TalentUpdatesCheckProcessing>},
    {149, Is<Modules::States::StateCleanupSystem>},
    {150, Is<OnRestartRoundEnter>},
    {151, Is<OnNextLevelEnter>},
    {152, Is<OnGamePlayStateEnter>},
    {153, Is<OnRoundCompletedEnter>},
    {154, Is<OnRoundFailedEnter>},
    {155, Is<Modules::QX::Tutorial::OnFirstLobbyOpen>},
    {156, Is<Modules::QX::Screens::UpdateShopsAvailableSystem>},
    {157, Is<Modules::QX::Hero::FixPlayerOutOfNavmesh>},
    {158, Is<Modules::States::TimedDestructorSystem>},
    {159, Is<Modules::States::WaitTimerSystem>},
    {160, Is<PauseGameProcessing>},
};

// Every one-frame type that exists, by its registration index.
const std::vector<std::pair<int, std::function<bool(const ISystem*)>>> kBuiltOneFrame = {
    {1, Is<Engine::Ecs::DelHereSystem<Modules::States::StateEnter>>},
    {2, Is<Engine::Ecs::DelHereSystem<DestroySignal>>},
    {3, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::ShotSignal>>},
    {4, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::PlayerInteractedSignal>>},
    {5, Is<Engine::Ecs::DelHereSystem<NewUpgradeSignal>>},
    {6, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::HittedSignal>>},
    {7, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::AnimationAttackEventSignal>>},
    {8, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::EnemyHittedSignal>>},
    {9, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::AddMoreHPSignal>>},
    {10, Is<Engine::Ecs::DelHereSystem<Modules::QX::Progression::HealSignal>>},
    {11, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::WallTouchedSignal>>},
    {12, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::LadderSpawnedSignal>>},
    {13, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::BuyBarrelSignal>>},
    {14, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::BulletHittedEnemySignal>>},
    {15, Is<Engine::Ecs::DelHereSystem<Modules::QX::Progression::AddMoneySignal>>},
    {16, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::PlayParticleSignal>>},
    {17, Is<Engine::Ecs::DelHereSystem<LastEnemyKilled>>},
    {18, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::BarrelShopShowedSignal>>},
    {19, Is<Engine::Ecs::DelHereSystem<Modules::QX::Rewarded::FrostSignal>>},
    {20, Is<Engine::Ecs::DelHereSystem<Modules::QX::Rewarded::AirStrikeSignal>>},
    {21, Is<Engine::Ecs::DelHereSystem<Modules::QX::Rewarded::AirStrikeDamageSignal>>},
    {22, Is<Engine::Ecs::DelHereSystem<Modules::QX::Rewarded::DoEnemyFrostSignal>>},
    {23, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::ReviveSignal>>},
    {24, Is<Engine::Ecs::DelHereSystem<Modules::QX::Rewarded::GiveMoneySignal>>},
    {25, Is<Engine::Ecs::DelHereSystem<Modules::QX::Rewarded::LoadNextLevelSignal>>},
    {26, Is<Engine::Ecs::DelHereSystem<Modules::QX::Rewarded::ChestButtonPressedSignal>>},
    {27, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::ShootSignal>>},
    {28, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::SummonSignal>>},
    {29, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::SpawnedSignal>>},
    {30, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::UpdatePlayerSkinSignal>>},
    {31, Is<Engine::Ecs::DelHereSystem<Modules::QX::PlayerHeroes::SaveHeroesLevelSignal>>},
    {32, Is<Engine::Ecs::DelHereSystem<Modules::QX::PlayerHeroes::Components::UltimateCallSignal>>},
    {33, Is<Engine::Ecs::DelHereSystem<Modules::QX::PlayerHeroes::BuyLevelSignal>>},
    {34, Is<Engine::Ecs::DelHereSystem<ChangeWorldSignal>>},
    {35, Is<Engine::Ecs::DelHereSystem<Modules::QX::Progression::NewExpSignal>>},
    {36, Is<Engine::Ecs::DelHereSystem<Modules::QX::Progression::BonusUIClosedSignal>>},
    {37, Is<Engine::Ecs::DelHereSystem<Modules::QX::Progression::UpdateWallSignal>>},
    {38, Is<Engine::Ecs::DelHereSystem<ExitTriggered>>},
    {39, Is<Engine::Ecs::DelHereSystem<Modules::QX::PlayerUpgrade::UpdateInZoneDamageDataSignal>>},
    {40, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::SpawnFireRingSignal>>},
    {41, Is<Engine::Ecs::DelHereSystem<SetPauseSignal>>},
    {42, Is<Engine::Ecs::DelHereSystem<Modules::QX::PlayerAssistants::KnightTryToAttackSignal>>},
    {43, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::NextWaveSignal>>},
    {44, Is<Engine::Ecs::DelHereSystem<Modules::QX::Hero::LastHittedSignal>>},
    {45, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::ElephantAttackSignal>>},
    {46, Is<Engine::Ecs::DelHereSystem<Modules::QX::PlayerTalents::Components::BuyTalentSignal>>},
    {47, Is<Engine::Ecs::DelHereSystem<Modules::QX::Enemies::BossAttackedSignal>>},
    {48, Is<Engine::Ecs::DelHereSystem<LoadingViewHiddenSignal>>},
    {49, Is<Engine::Ecs::DelHereSystem<Modules::QX::Progression::PowerUpSignal>>},
    {50, Is<Engine::Ecs::DelHereSystem<ExitGameSignal>>},
};

// The order is behaviour, not just bookkeeping. One-frame signals are removed when the
// end-of-frame group runs, so a reader placed ahead of the listed system that raises its signal
// would miss it in that frame and find it gone in the next. Moving a row therefore has to be a
// deliberate change, made both in the list and in the names above.
TEST(RootList, HoldsThe160SystemsInTheirPlaces) {
  const auto rows = RootList();
  // This has to be fatal: the loop below uses the row's index to read kRootNames, and a longer
  // list would read past the end of the array. It also links the real rows to the names, which the
  // static_assert on the length constant cannot do.
  ASSERT_EQ(rows.size(), std::size(kRootNames));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Positions count from 1 and must have neither gaps nor repeats. The build test further down
    // relies on this when it fetches the row for a position at index position - 1; for example,
    // position 88 has to be found at index 87.
    EXPECT_EQ(rows[i].Position, static_cast<int>(i) + 1);
    // The name in the row is only a label and does not prove which class its factory makes. That
    // is checked separately by type, so a row with the right name and the wrong factory passes
    // here and fails in the build test.
    EXPECT_EQ(rows[i].System, kRootNames[i]) << "position " << i + 1;
  }
}

// Only the rows that take a constructor argument are listed, eight of the 160. Comparing the
// complete set, instead of looking up these eight, also catches an argument that was added to some
// other row by mistake.
TEST(RootList, ArgumentsAreTheSecondsAndAssetsOfTheirRows) {
  // Number has a meaning only for the kind Number. For the asset kinds it is expected to be 0,
  // since their rows say which asset is wanted and the asset itself is handed over when the system
  // is built.
  struct Expected {
    int Position;
    RootArgumentKind Kind;
    float Number;
  };
  // Keep the entries sorted by position, because they are compared one by one with rows collected
  // in list order. The four trackers at 48, 76, 77 and 78 wait 0.3, 0.15, 0.18 and 0.165 seconds,
  // and the system at 107 gets 0.2. Positions 13 and 14 both take the joystick config, and 106
  // takes the particle prefabs.
  const std::vector<Expected> expected = {
      {13, RootArgumentKind::JoystickConfig, 0.0f},    {14, RootArgumentKind::JoystickConfig, 0.0f},
      {48, RootArgumentKind::Number, 0.3f},            {76, RootArgumentKind::Number, 0.15f},
      {77, RootArgumentKind::Number, 0.18f},           {78, RootArgumentKind::Number, 0.165f},
      {106, RootArgumentKind::ParticlesPrefabs, 0.0f}, {107, RootArgumentKind::Number, 0.2f},
  };
  std::vector<Expected> actual;
  // Filtering on the kind and not on the number keeps the asset rows in, whose number is 0, and
  // would also keep a row whose number had been set to 0 by accident, so that it shows up as a
  // wrong value instead of silently dropping out.
  for (const RootRow& row : RootList())
    if (row.Argument.Kind != RootArgumentKind::None) actual.push_back({row.Position, row.Argument.Kind, row.Argument.Number});
  // Stops the test when an argument was added or lost. After that every index in the loop is valid
  // for both vectors; without it a shorter result would be read beyond its end, and a longer one
  // would pass with its last rows never looked at.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // If one row gained an argument while another lost its own, the count would still be eight.
    // Comparing positions is what reveals such a swap.
    EXPECT_EQ(actual[i].Position, expected[i].Position);
    EXPECT_EQ(actual[i].Kind, expected[i].Kind) << "position " << expected[i].Position;
    // The macro allows a few units in the last place, which is far finer than the gap between
    // neighbouring values such as 0.165 and 0.18, so two mixed-up rows cannot pass as rounding.
    EXPECT_FLOAT_EQ(actual[i].Number, expected[i].Number) << "position " << expected[i].Position;
  }
}

// Works in two steps: first the set of positions that can be built is compared with the pinned
// set, then each pinned row is actually built and its type checked. The first step finds missing
// or surplus factories, the second finds factories that make the wrong class.
TEST(RootList, BuildsEveryExistingSystemAtItsPositionAndNothingElse) {
  std::vector<int> built;
  // Asks the factory whether it can make a system, without making one. A row may therefore carry a
  // name and a position while nothing is built for it, and such a row is simply left out of this
  // vector.
  for (const RootRow& row : RootList())
    if (row.Factory.Built()) built.push_back(row.Position);
  std::vector<int> pinned;
  for (const auto& [position, check] : kBuiltSystems) pinned.push_back(position);
  // The vectors are compared element by element, so kBuiltSystems must stay sorted by position
  // without repeats. The comparison works both ways: a factory without a pin fails, and so does a
  // pin whose row has no factory. As all 160 positions are pinned, a row that loses its factory is
  // noticed at once.
  EXPECT_EQ(built, pinned) << "a newly built row needs its pin here";

  // Value-initialised assets are enough because the systems are only constructed and examined
  // here; none is added to a group, initialised or run. This also sets a rule for the constructors
  // at positions 13, 14 and 106: they may take an asset over but must not depend on its content
  // yet.
  const RootAssets assets{};
  for (const auto& [position, check] : kBuiltSystems) {
    // Position 1 is index 0, hence the subtraction, and the cast keeps the index unsigned. The
    // reference is valid only as long as RootList() gives access to storage that outlives the
    // call; if it returned a vector by value, the row would dangle after this statement.
    const RootRow& row = RootList()[static_cast<std::size_t>(position - 1)];
    // The test owns the new system, and it is destroyed at the end of each round, before the next
    // one is made. The row's own argument is passed in, so the factories of the eight rows with
    // arguments are exercised with their real numbers.
    const std::unique_ptr<ISystem> system = row.Factory.Make(row.Argument, assets);
    // The message prints the name the list claims next to the position, so a failure shows which
    // row has a factory that does not match its pin.
    EXPECT_TRUE(check(system.get())) << "position " << position << " builds " << row.System;
  }
}

// Checks labels and numbering only. Whether a removal step is really registered for each type, and
// for the right one, is left to the next test, which looks at the group instead of the list.
TEST(OneFrameList, NamesThe50TypesInRegistrationOrder) {
  const auto rows = OneFrameList();
  // Fatal for the same reason as in the root list: kOneFrameNames is read with the row's index, so
  // a longer list must not reach the loop.
  ASSERT_EQ(rows.size(), std::size(kOneFrameNames));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The index stored in the row counts from 1 while the array counts from 0. SetPauseSignal, for
    // instance, has index 41 and sits at array place 40.
    EXPECT_EQ(rows[i].Index, static_cast<int>(i) + 1);
    EXPECT_EQ(rows[i].Component, kOneFrameNames[i]) << "index " << i + 1;
  }
}

// Looks at the group straight after registration, without Init or Run, because the question is
// which steps were added and in what order, not what they do.
TEST(OneFrameList, RegistersOneRemovalPerExistingTypeInOrder) {
  Engine::Ecs::World world;
  // The group is empty before registration, so whatever it holds afterwards was added by
  // RegisterOneFrameComponents. It is declared after the world it refers to and is therefore also
  // destroyed before it.
  Systems endFrame(world, "EndFrame");
  RegisterOneFrameComponents(endFrame);
  const auto& steps = endFrame.GetAllSystems();
  // An exact count means one step per pinned type and nothing else in the group. A type registered
  // twice would make the group longer than the table and fail here, before the loop could read
  // beyond the end of kBuiltOneFrame.
  ASSERT_EQ(steps.size(), kBuiltOneFrame.size()) << "a newly registered type needs its pin here";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Step i is compared with the table's entry i, not with registration index i + 1. The two
    // agree as long as every index has an entry; if one were left out, the steps would close up
    // while the indexes kept their gap, so the name for the message is looked up through the
    // entry's own index.
    const auto& [index, check] = kBuiltOneFrame[i];
    // Since DelHereSystem is a template, each component gives a class of its own, and the check
    // fails when a step removes a different component, even though both are removal steps.
    EXPECT_TRUE(check(steps[i])) << "step " << i << " should remove " << kOneFrameNames[index - 1];
  }
}

// Uses two entities to show both outcomes of a removal: one loses its only component, the other
// keeps a second one. SetPauseSignal is index 41 and StateEnter index 1, so the single run has to
// get through most of the registered steps.
TEST(OneFrameList, ASignalLivesUntilTheEndOfFrameGroupRuns) {
  Engine::Ecs::World world;
  Systems endFrame(world, "EndFrame");
  RegisterOneFrameComponents(endFrame);
  endFrame.Init();
  const auto signal = world.NewEntity();
  // Nothing else is ever added to this entity. That matters for the result: an entity left without
  // components is deleted, so code that keeps the handle of a signal for a later frame has to ask
  // whether it is still alive.
  world.GetPool<SetPauseSignal>().Add(signal).SetPause = true;
  const auto state = world.NewEntity();
  // GameState is not among the 50 one-frame types, so it stays on the entity and keeps it alive
  // once StateEnter has been taken away.
  world.GetPool<Modules::States::GameState>().Add(state);
  world.GetPool<Modules::States::StateEnter>().Add(state);

  // One run is enough, whatever the moment in the frame at which the signals were added. Anything
  // that wants to react to them must therefore have run before this group does.
  endFrame.Run();
  EXPECT_FALSE(world.IsEntityAlive(signal)) << "a signal alone on its entity goes with it";
  EXPECT_TRUE(world.IsEntityAlive(state));
  // Without this removal the state would look newly entered in every frame, and systems that
  // filter on StateEnter would repeat their entry work each time.
  EXPECT_FALSE(world.GetPool<Modules::States::StateEnter>().Has(state)) << "the state is no longer entered";
}

}  // namespace
