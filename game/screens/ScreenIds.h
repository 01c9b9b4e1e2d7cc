// The numbers every screen is addressed by: {layer, screen ID}. The screen core compares them as
// plain ints, so these are the numbers the scene's screens collection gives its screens. The
// hide request is ID -100 on any layer (UICore::ShowScreenTag::HideID), a member of none of
// these. BonusLayer, PanelLayer and SettingsLayer name both a layer and the IDs within it.
#pragma once

#include "engine/core/Fields.h"

namespace Modules::QX::Screens {

enum class Layers : int {
  MainLayer = 0,      // the full-screen screens of MainScreens
  BonusLayer = 1,     // the in-round offers drawn over the HUD
  PanelLayer = 2,     // the lobby's panel over the tap-to-start screen
  SettingsLayer = 3,  // the settings screen
  DebugLayer = 100,   // the hidden debug screen; 100 keeps it clear of any layer added later
};

enum class MainScreens : int {
  TTS = 0,  // the tap-to-start lobby
  GamePlay = 1,
  RoundCompleted = 2,
  RoundFailed = 3,
  BarrelShop = 4,  // no code asks for it
  Revive = 5,
  GetSkin = 6,
  ChestMiniGame = 7,  // reached only through a show button placed in a screen
  Roulette = 8,
  Talents = 9,  // reached only through a show button placed in a screen
};

enum class BonusLayer : int { PlayerBonuses = 0, FreeLevelUp = 1 };

enum class PanelLayer : int { Panel = 0 };

enum class SettingsLayer : int { Settings = 0 };

// The hero screen of MainLayer, opened from the lobby panel; no enumeration names it, so it takes
// the first number after them.
inline constexpr int HeroesScreenID = 10;

// The one screen of DebugLayer; no enumeration names it.
inline constexpr int DebugScreenID = 0;

}  // namespace Modules::QX::Screens

template <>
struct Engine::EnumNames<Modules::QX::Screens::Layers> {
  static constexpr EnumValue Values[] = {
      {"MainLayer", 0}, {"BonusLayer", 1}, {"PanelLayer", 2}, {"SettingsLayer", 3}, {"DebugLayer", 100}};
};
template <>
struct Engine::EnumNames<Modules::QX::Screens::MainScreens> {
  static constexpr EnumValue Values[] = {{"TTS", 0},      {"GamePlay", 1}, {"RoundCompleted", 2}, {"RoundFailed", 3},
                                         {"BarrelShop", 4}, {"Revive", 5},  {"GetSkin", 6},        {"ChestMiniGame", 7},
                                         {"Roulette", 8}, {"Talents", 9}};
};
