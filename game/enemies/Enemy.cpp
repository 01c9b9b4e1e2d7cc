// The enemy's health: clamped to the bar's maximum from above only, the bar easing to the new
// value and shown only while the enemy is hurt.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "game/enemies/Components.h"

namespace Modules::QX::Enemies {

namespace {

constexpr float BarTweenSeconds = 0.2f;

void TweenBar(Engine::UI::Slider& bar, float value) {
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // A newer value replaces the one still running, which would otherwise overwrite it on its way.
  tweens.KillByTarget(&bar);
  const Engine::Ref<Engine::UI::Slider> link = &bar;
  tweens
      .To([link] { return link->GetValue(); }, [link](float v) { link->SetValue(v); }, value, BarTweenSeconds)
      .SetEase(Engine::Tween::Ease::Linear)
      .SetTarget(&bar)
      .SetLink([link] { return static_cast<bool>(link); });
}

}  // namespace

void Enemy::SetHP(float hp) {
  Engine::UI::Slider* bar = HPBar.Get();
  if (bar == nullptr) {
    // Only a broken template has no bar: no maximum to clamp to.
    CurrentHP = hp;
    return;
  }
  const float max = bar->GetMaxValue();
  CurrentHP = std::min(hp, max);
  TweenBar(*bar, CurrentHP);
  if (Engine::GameObject* object = bar->GetGameObject()) object->SetActive(CurrentHP < max);
}

}  // namespace Modules::QX::Enemies
