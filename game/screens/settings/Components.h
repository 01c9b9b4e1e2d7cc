// The settings screen's requests. Each tag sits on a fresh entity made by a tap, between runs of
// the systems; SettingsUIProcessing destroys them in the next run. Leaving the round
// (ExitGameTag) is the flow's own request.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Settings {

class HomeButtonUI;

// Open the settings screen.
struct ShowSettingsScreenTag {};
// The settings screen has just been shown.
struct SettingsShownTag {};
// Close the settings screen.
struct CloseSettingsTag {};

// On an entity of its own: a home button, shown only during play.
struct HomeButtonView {
  Engine::Ref<HomeButtonUI> View;
};

}  // namespace Modules::QX::Settings

LF_TYPE_NAME(Modules::QX::Settings::ShowSettingsScreenTag, "Modules.QX.Settings.ShowSettingsScreenTag");
LF_TYPE_NAME(Modules::QX::Settings::SettingsShownTag, "Modules.QX.Settings.SettingsShownTag");
LF_TYPE_NAME(Modules::QX::Settings::CloseSettingsTag, "Modules.QX.Settings.CloseSettingsTag");
LF_TYPE_NAME(Modules::QX::Settings::HomeButtonView, "Modules.QX.Settings.HomeButtonView");
