// The enemy's health: clamped to the bar's maximum from above only, the bar easing to the new
// value and shown only while the enemy is hurt.
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/utils/SliderTween.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

constexpr float BarTweenSeconds = 0.2f;

void Enemy::SetHP(float hp) {
  CurrentHP = Utils::ShowHealthOnBar(HPBar.Get(), hp, BarTweenSeconds, Engine::Tween::Ease::Linear);
}

}  // namespace Modules::QX::Enemies
