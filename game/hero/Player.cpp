// The hero's health and shoot point.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/utils/SliderTween.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

constexpr float BarTweenSeconds = 0.2f;

void Player::SetHP(float hp) {
  Engine::UI::Slider* bar = HPBar.Get();
  if (bar == nullptr) {
    // Only a hero built without its bar (a broken template) gets here: no maximum to clamp to.
    if (hp != Data::PlayerDataSerializer::NON_HP) CurrentHP = hp;
    return;
  }
  const float max = bar->GetMaxValue();
  if (hp == Data::PlayerDataSerializer::NON_HP) hp = max;
  CurrentHP = std::min(hp, max);
  Utils::TweenSliderValue(*bar, CurrentHP, BarTweenSeconds, Engine::Tween::kDefaultEase);
  if (Engine::GameObject* object = bar->GetGameObject()) object->SetActive(CurrentHP < max);
}

Engine::Transform* Player::ShootPoint() const { return ShootPointDelegate ? ShootPointDelegate() : nullptr; }

}  // namespace Modules::QX::Hero
