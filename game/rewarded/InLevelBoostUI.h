// The boost panel: slides in from the side during play with one boost for a video (the frost on
// even levels, the air strike on odd ones) and a bar that runs down over LevelBoostShowTime of
// game time. While a video is asked for the bar stands full; when the time is up the panel slides
// away even with a video open, and a reward that comes after that is refused. Nothing in the game
// opens it: the scene may call SetActive(true).
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Slider.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/AdsConfig.h"

namespace Modules::QX::Rewarded {

class RewardedButton;

class InLevelBoostUI final : public Engine::CloneComponent<InLevelBoostUI, UICore::AUIEntity> {
 public:
  static constexpr float SlideSeconds = 0.5f;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Update() override;

  // Shows the panel with the level's boost when a video is ready; otherwise (or with false)
  // slides it away and hides it with both boosts.
  void SetActive(bool show);
  void FrostClicked();
  void AirStrikeClicked();

  bool IsActive() const { return _isActive; }
  float DeltaTimeMultiplier() const { return _deltaTimeMultiplier; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void ShowButton(RewardedButton* button, bool shown);
  void SlideTo(float x, bool hideAfter);
  void Bought(bool frost);

  Engine::Ref<Data::AdsConfig> _adsConfig;
  Engine::Ref<RewardedButton> _frost;
  Engine::Ref<Engine::UI::Slider> _frostDecreasingBar;
  Engine::Ref<RewardedButton> _airStrike;
  Engine::Ref<Engine::UI::Slider> _airStrikeDecreasingBar;
  float _outScreenX = 0.0f;
  Engine::Ecs::World* _world = nullptr;
  float _starShowTime = 0.0f;
  bool _isActive = false;
  float _inScreenX = 0.0f;
  float _deltaTimeMultiplier = 1.0f;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::InLevelBoostUI, "Modules.QX.Rewarded.InLevelBoostUI");
