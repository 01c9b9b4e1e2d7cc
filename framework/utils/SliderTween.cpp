// The bar tween.
#include "framework/utils/SliderTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"

namespace Modules::Utils {

void TweenSliderValue(Engine::UI::Slider& bar, float value, float seconds, Engine::Tween::Ease ease) {
  Engine::Tween::Scheduler& tweens = Engine::Tween::Default();
  // Left running, the older tween would overwrite the new value on its way.
  tweens.KillByTarget(&bar);
  const Engine::Ref<Engine::UI::Slider> link = &bar;
  tweens.To([link] { return link->GetValue(); }, [link](float v) { link->SetValue(v); }, value, seconds)
      .SetEase(ease)
      .SetTarget(&bar)
      .SetLink([link] { return static_cast<bool>(link); });
}

float ShowHealthOnBar(Engine::UI::Slider* bar, float hp, float seconds, Engine::Tween::Ease ease) {
  if (bar == nullptr) return hp;
  const float max = bar->GetMaxValue();
  const float shown = std::min(hp, max);
  TweenSliderValue(*bar, shown, seconds, ease);
  if (Engine::GameObject* object = bar->GetGameObject()) object->SetActive(shown < max);
  return shown;
}

}  // namespace Modules::Utils
