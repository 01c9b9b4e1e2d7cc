// The bar tween.
#include "framework/utils/SliderTween.h"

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

}  // namespace Modules::Utils
