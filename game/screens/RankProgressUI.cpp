// The rank bar.
#include "game/screens/RankProgressUI.h"

#include <fmt/format.h>

#include "engine/ecs/World.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "framework/utils/SliderTween.h"
#include "game/data/PlayerDataSerializer.h"

namespace Modules::QX::PlayerTalents::UI {

// Shows the player's rank, the experience toward the next one and a bar for the share of the way.
// Init only registers the view; the values arrive with UpdateData, which combines thresholds and
// rank from the heroes config with the experience from PlayerDataSerializer.
void RankProgressUI::Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) {
  world.GetPool<RankProgressView>().GetOrAdd(screen).View = this;
}

// From 100 to 300, an experience of 150 gives 50 / 200 = 0.25. The casts keep this from being an
// integer division, which would yield 0.
float RankProgressUI::Share(int exp, int previous, int next) {
  // Past the last threshold there is no next one (0): the way is done, not 0 / 0.
  if (next <= previous) return 1.0f;
  return static_cast<float>(exp - previous) / static_cast<float>(next - previous);
}

void RankProgressUI::UpdateData() {
  const Data::PlayerHeroesConfig* heroes = _playerHeroesConfig.Get();
  // Without the config there are no thresholds, so the bar and both texts keep their last state.
  if (heroes == nullptr) return;
  const int next = heroes->GetNextRankExp();
  const int exp = Data::PlayerDataSerializer::GetPlayerRankExp();
  const int previous = heroes->GetPreviousRankExp();
  const int rank = heroes->GetCurrentRank();
  if (Engine::UI::Slider* slider = _slider.Get()) {
    Utils::TweenSliderValue(*slider, Share(exp, previous, next), BarSeconds, Engine::Tween::Ease::OutQuad);
  }
  if (Engine::UI::Label* label = _rankExpText.Get()) {
    // The text goes by the rank, while the bar above goes by the thresholds alone.
    label->SetText(rank < heroes->MaxRank ? fmt::format("{} / {}", exp, next) : std::string("Max Rank"));
  }
  if (Engine::UI::Label* label = _rankNumberText.Get()) label->SetText(fmt::format("{}", rank));
}

void RankProgressUI::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_slider", _slider, Engine::Optional);
  visitor.Field("_rankExpText", _rankExpText, Engine::Optional);
  visitor.Field("_rankNumberText", _rankNumberText, Engine::Optional);
  visitor.Field("_playerHeroesConfig", _playerHeroesConfig, Engine::Optional);
}

}  // namespace Modules::QX::PlayerTalents::UI
