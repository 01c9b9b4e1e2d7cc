// The hero's health and shoot point.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "game/data/PlayerDataSerializer.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

namespace {

constexpr float BarTweenSeconds = 0.2f;

void TweenBar(Engine::UI::Slider& bar, float value) {
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // A newer value replaces the one still running, which would otherwise overwrite it on its way.
  tweens.KillByTarget(&bar);
  const Engine::Ref<Engine::UI::Slider> link = &bar;
  Engine::UI::Slider* slider = &bar;
  tweens
      .To([slider] { return slider->GetValue(); }, [slider](float v) { slider->SetValue(v); }, value,
          BarTweenSeconds)
      .SetTarget(slider)
      .SetLink([link] { return static_cast<bool>(link); });
}

}  // namespace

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
  TweenBar(*bar, CurrentHP);
  if (Engine::GameObject* object = bar->GetGameObject()) object->SetActive(CurrentHP < max);
}

Engine::Transform* Player::ShootPoint() const { return ShootPointDelegate ? ShootPointDelegate() : nullptr; }

}  // namespace Modules::QX::Hero
