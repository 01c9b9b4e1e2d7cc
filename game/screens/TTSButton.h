// The tap-to-start button: a press starts play, with the click and a light haptic tap.
#pragma once

#include "engine/core/TypeName.h"
#include "framework/uicore/WordEventButton.h"

namespace Modules::QX::Screens {

class TTSButton final : public Engine::CloneComponent<TTSButton, UICore::WordEventButton> {
 protected:
  void Do() override;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::TTSButton, "Modules.QX.Screens.TTSButton");
