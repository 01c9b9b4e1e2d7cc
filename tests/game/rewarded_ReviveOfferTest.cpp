// The revive offer's memory of the level where a revive was taken: it refuses a second offer
// there until a lost round or leaving the round allows it again on every revive screen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "game/data/AdsConfig.h"
#include "game/flow/Components.h"
#include "game/hero/Components.h"
#include "game/rewarded/Components.h"
#include "game/rewarded/PlayerReviveUI.h"

namespace {

using Modules::PlayerLevel::ProgressionInfo;
using Modules::QX::Rewarded::PlayerReviveUI;

TEST(ReviveOffer, ARevivedLevelRefusesUntilTheOfferIsAllowedAgain) {
  // The level is shared by the whole program, so it is kept here and put back at the end for the
  // tests that follow.
  const int level = ProgressionInfo::CurrentLevel;
  Engine::Ecs::World world;
  Modules::QX::Data::AdsConfig config;
  config.RewardedConfig.WaitForRevive = 5.0f;
  Engine::GameObject object("Revive");
  auto& offer = object.AddComponent<PlayerReviveUI>();
  offer.SetAdsConfig(&config);
  const Engine::Ecs::Entity screen = world.NewEntity();
  // Init registers the offer on the screen's entity and starts the countdown from the config, so
  // the config must be set before it.
  offer.Init(world, screen);
  EXPECT_EQ(world.GetPool<Modules::QX::Rewarded::PlayerReviveView>().Get(screen).View.Get(), &offer);
  EXPECT_FLOAT_EQ(offer.Timer(), 5.0f) << "a screen made by a death starts its countdown";

  offer.Revive();
  EXPECT_EQ(offer.Timer(), PlayerReviveUI::IdleTimer);
  EXPECT_EQ(world.Filter<Modules::QX::Hero::ReviveSignal>().End().GetEntitiesCount(), 1);
  EXPECT_FALSE(offer.CanShow()) << "one revive per level";
  // The failed CanShow() just above must not have restarted the countdown that Revive() stopped.
  EXPECT_EQ(offer.Timer(), PlayerReviveUI::IdleTimer) << "a refusal starts nothing";

  ProgressionInfo::CurrentLevel = level + 1;
  EXPECT_TRUE(offer.CanShow()) << "the next level may revive again";
  // Uses up the new level as well, so that the next CanShow() can succeed only because of
  // AllowOfferAgain.
  offer.Revive();

  // Takes the world and no offer: it reaches the revive screens registered there, this one through
  // its PlayerReviveView.
  PlayerReviveUI::AllowOfferAgain(world);
  EXPECT_TRUE(offer.CanShow()) << "after a lost round the same level may revive again";
  EXPECT_EQ(offer.LastUsedLevel(), PlayerReviveUI::NoLevel);
  ProgressionInfo::CurrentLevel = level;
}

}  // namespace
