// The revive screen's part. When the hero dies with a video ready, the hero's death handling
// asks CanShow: once per level the offer opens and counts down in real time (it runs while play
// is paused); a watched video revives the hero, the end of the countdown lets the hero die for
// good. While the video is being asked for the countdown holds, and resumes when no reward came.
// A lost round or leaving the round allows the offer again on the same level.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/AdsConfig.h"

namespace Modules::QX::Rewarded {

class RewardedButton;

// Not final: the hero's death handling is tested against offers of its own.
class PlayerReviveUI : public Engine::CloneComponent<PlayerReviveUI, UICore::AUIEntity> {
 public:
  static constexpr float IdleTimer = -999.0f;
  // Matches no level: the next death may be offered a revive.
  static constexpr int NoLevel = -999;

  // Registers the screen's view, wires the video button, and starts the offer (a screen is
  // created by the very death that first asks for it).
  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void Update() override;

  // False once a revive was taken on the current level; otherwise (re)starts the countdown,
  // asks for play to resume (the death's own pause request follows it) and answers true.
  virtual bool CanShow();
  // The round was lost: the next death may be offered a revive again.
  void PlayerDead();
  // The video was watched: the countdown stops, the level is remembered, the hero revives.
  void Revive();
  // Whole seconds left as text (5 reads "5" until 0.9 s have gone), the share left as fill.
  void UpdateTimer();

  // Allows the offer again on every revive screen of `world`; for a lost round and for leaving
  // the round.
  static void AllowOfferAgain(Engine::Ecs::World& world);

  float Timer() const { return _timer; }
  int LastUsedLevel() const { return _lastUsedLevel; }
  float DeltaTimeMultiplier() const { return _deltaTimeMultiplier; }
  void SetAdsConfig(Data::AdsConfig* config) { _adsConfig = config; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  float WaitForRevive() const;

  Engine::Ref<RewardedButton> _reviveButton;
  Engine::Ref<Data::AdsConfig> _adsConfig;
  Engine::Ref<Engine::UI::Label> _timerText;
  Engine::Ref<Engine::UI::Image> _timerImage;
  Engine::Ecs::World* _world = nullptr;
  float _timer = IdleTimer;
  int _lastUsedLevel = NoLevel;
  float _deltaTimeMultiplier = 1.0f;
};

}  // namespace Modules::QX::Rewarded

LF_TYPE_NAME(Modules::QX::Rewarded::PlayerReviveUI, "Modules.QX.Rewarded.PlayerReviveUI");
