// The 50 one-frame components in their registration order.
#include "game/flow/OneFrameList.h"

#include <iterator>

#include "engine/ecs/Systems.h"
#include "framework/states/Components.h"
#include "game/allies/knights/Components.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"
#include "game/flow/ExitTriggered.h"
#include "game/flow/WorldComponents.h"
#include "game/hero/Components.h"
#include "game/hero/abilities/Components.h"
#include "game/hero/shots/Components.h"
#include "game/meta/Components.h"
#include "game/progression/Components.h"
#include "game/progression/effects/Components.h"
#include "game/rewarded/Components.h"

namespace Modules::QX::Flow {

namespace {

// Builds the end-of-frame clean-up from a constant table. Each row pairs an index and a name with
// a function made from the Remove template, and RegisterOneFrameComponents walks the rows to put
// the removal steps on the given group. Static checks stop the build when the row count or the
// numbering goes wrong, so a faulty table never reaches the running game.
template <class T>
void Remove(Engine::Ecs::Systems& endFrame) {
  // DelHere needs its type at compile time. Wrapping it gives every type a plain function with the
  // same signature, which is what lets the rows share one pointer type.
  endFrame.DelHere<T>();
}

// Row order is removal order. A new component needs a row with the next index and a higher
// OneFrameListLength. Dropping a row has effects far away: without the first one StateEnter would
// stay on its entity, and the state-entry handlers would run again every frame. Components not
// listed, such as SkipTTSTag and ShowResultsScreenTag, last until a system removes them. The name
// is plain text that nothing compares with the type beside it, so keep the two in step by hand,
// above all for near twins such as ShotSignal and ShootSignal.
constexpr OneFrameRow kOneFrameList[] = {
    { 1, "StateEnter",                    Remove<States::StateEnter>},
    { 2, "DestroySignal",                 Remove<DestroySignal>},
    { 3, "ShotSignal",                    Remove<Hero::ShotSignal>},
    { 4, "PlayerInteractedSignal",        Remove<Enemies::PlayerInteractedSignal>},
    { 5, "NewUpgradeSignal",              Remove<NewUpgradeSignal>},
    { 6, "HittedSignal",                  Remove<Hero::HittedSignal>},
    { 7, "AnimationAttackEventSignal",    Remove<Hero::AnimationAttackEventSignal>},
    { 8, "EnemyHittedSignal",             Remove<Enemies::EnemyHittedSignal>},
    { 9, "AddMoreHPSignal",               Remove<Hero::AddMoreHPSignal>},
    {10, "HealSignal",                    Remove<Progression::HealSignal>},
    {11, "WallTouchedSignal",             Remove<Enemies::WallTouchedSignal>},
    {12, "LadderSpawnedSignal",           Remove<Enemies::LadderSpawnedSignal>},
    {13, "BuyBarrelSignal",               Remove<Enemies::BuyBarrelSignal>},
    {14, "BulletHittedEnemySignal",       Remove<Hero::BulletHittedEnemySignal>},
    {15, "AddMoneySignal",                Remove<Progression::AddMoneySignal>},
    {16, "PlayParticleSignal",            Remove<Hero::PlayParticleSignal>},
    {17, "LastEnemyKilled",               Remove<LastEnemyKilled>},
    {18, "BarrelShopShowedSignal",        Remove<Enemies::BarrelShopShowedSignal>},
    {19, "FrostSignal",                   Remove<Rewarded::FrostSignal>},
    {20, "AirStrikeSignal",               Remove<Rewarded::AirStrikeSignal>},
    {21, "AirStrikeDamageSignal",         Remove<Rewarded::AirStrikeDamageSignal>},
    {22, "DoEnemyFrostSignal",            Remove<Rewarded::DoEnemyFrostSignal>},
    {23, "ReviveSignal",                  Remove<Hero::ReviveSignal>},
    {24, "GiveMoneySignal",               Remove<Rewarded::GiveMoneySignal>},
    {25, "LoadNextLevelSignal",           Remove<Rewarded::LoadNextLevelSignal>},
    {26, "ChestButtonPressedSignal",      Remove<Rewarded::ChestButtonPressedSignal>},
    {27, "ShootSignal",                   Remove<Enemies::ShootSignal>},  // the enemies' shot request
    {28, "SummonSignal",                  Remove<Enemies::SummonSignal>},
    {29, "SpawnedSignal",                 Remove<Enemies::SpawnedSignal>},
    {30, "UpdatePlayerSkinSignal",        Remove<Hero::UpdatePlayerSkinSignal>},
    {31, "SaveHeroesLevelSignal",         Remove<PlayerHeroes::SaveHeroesLevelSignal>},
    {32, "UltimateCallSignal",            Remove<PlayerHeroes::Components::UltimateCallSignal>},
    {33, "BuyLevelSignal",                Remove<PlayerHeroes::BuyLevelSignal>},
    {34, "ChangeWorldSignal",             Remove<ChangeWorldSignal>},
    {35, "NewExpSignal",                  Remove<Progression::NewExpSignal>},
    {36, "BonusUIClosedSignal",           Remove<Progression::BonusUIClosedSignal>},
    {37, "UpdateWallSignal",              Remove<Progression::UpdateWallSignal>},
    {38, "ExitTriggered",                 Remove<ExitTriggered>},
    {39, "UpdateInZoneDamageDataSignal",  Remove<PlayerUpgrade::UpdateInZoneDamageDataSignal>},
    {40, "SpawnFireRingSignal",           Remove<PlayerUpgrade::SpawnFireRingSignal>},
    {41, "SetPauseSignal",                Remove<SetPauseSignal>},
    {42, "KnightTryToAttackSignal",       Remove<PlayerAssistants::KnightTryToAttackSignal>},
    {43, "NextWaveSignal",                Remove<Enemies::NextWaveSignal>},
    {44, "LastHittedSignal",              Remove<Hero::LastHittedSignal>},
    {45, "ElephantAttackSignal",          Remove<Enemies::ElephantAttackSignal>},
    {46, "BuyTalentSignal",               Remove<PlayerTalents::Components::BuyTalentSignal>},
    {47, "BossAttackedSignal",            Remove<Enemies::BossAttackedSignal>},
    {48, "LoadingViewHiddenSignal",       Remove<LoadingViewHiddenSignal>},
    {49, "PowerUpSignal",                 Remove<Progression::PowerUpSignal>},
    {50, "ExitGameSignal",                Remove<ExitGameSignal>},
};

// Compares each row's index with its position plus one, so position 0 must hold 1 and position 49
// must hold 50. If rows 6 and 7 were swapped, position 5 would hold 7 instead of 6 and the result
// would be false; a gap or a duplicate fails in the same way.
consteval bool IndexesRunFromOneInOrder() {
  for (std::size_t i = 0; i < std::size(kOneFrameList); ++i)
    if (kOneFrameList[i].Index != static_cast<int>(i) + 1) return false;
  return true;
}

// Adding a fifty-first row without raising the constant in the header stops the build here.
static_assert(std::size(kOneFrameList) == OneFrameListLength);
// The numbering check is consteval, so it costs nothing at run time.
static_assert(IndexesRunFromOneInOrder());

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// but cannot change the rows.
std::span<const OneFrameRow> OneFrameList() { return kOneFrameList; }

// Meant to be called once per group, since each call goes through the whole table and adds its
// steps again.
void RegisterOneFrameComponents(Engine::Ecs::Systems& endFrame) {
  for (const OneFrameRow& row : kOneFrameList)
    if (row.Register != nullptr) row.Register(endFrame);
}

}  // namespace Modules::QX::Flow
