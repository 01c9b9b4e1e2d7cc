// The debug screen's two small behaviours: the rewarded videos switch (while off, every
// rewarded request pays at once without a video) with its label, and the opener of the ad
// networks' test suite.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"

namespace Modules::QX::Debug {

class DisableRewards final : public Engine::CloneComponent<DisableRewards, Engine::Behaviour> {
 public:
  void Start() override { UpdateLabel(); }
  void ChangeRewardStatus();
  void UpdateLabel() const;

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Label> _text;
};

class ShowMaxDebugScreen final : public Engine::CloneComponent<ShowMaxDebugScreen, Engine::Behaviour> {
 public:
  void ShowDebug();
};

}  // namespace Modules::QX::Debug

LF_TYPE_NAME(Modules::QX::Debug::DisableRewards, "Modules.QX.Debug.DisableRewards");
LF_TYPE_NAME(Modules::QX::Debug::ShowMaxDebugScreen, "Modules.QX.Debug.ShowMaxDebugScreen");
