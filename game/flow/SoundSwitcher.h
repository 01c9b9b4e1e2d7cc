// A screen switcher that plays the win or the fail sound through the sound controller when its
// screen is shown, then passes on like any switcher.
#pragma once

#include "engine/core/Fields.h"
#include "framework/uicore/switchers/AScreenSwitcher.h"

namespace Modules::QX::Flow {

class SoundSwitcher : public Engine::CloneComponent<SoundSwitcher, UICore::AScreenSwitcher> {
 public:
  enum class SoundType : int { Win = 0, Loose = 1 };

  void Show(int current) override;

  void SetSoundType(SoundType type) { _soundType = type; }
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  SoundType _soundType = SoundType::Win;
};

}  // namespace Modules::QX::Flow

template <>
struct Engine::EnumNames<Modules::QX::Flow::SoundSwitcher::SoundType> {
  static constexpr EnumValue Values[] = {{"Win", 0}, {"Loose", 1}};
};

LF_TYPE_NAME(Modules::QX::Flow::SoundSwitcher, "Modules.QX.Flow.SoundSwitcher");
