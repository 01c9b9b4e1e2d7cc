// The talents screen's rank bar: the rank, the experience toward the next rank, and a bar that
// eases to the share of the way there. At the top rank the bar stands full.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/uicore/AUIEntity.h"
#include "game/data/PlayerHeroesConfig.h"

namespace Modules::QX::PlayerTalents::UI {

class RankProgressUI final : public Engine::CloneComponent<RankProgressUI, UICore::AUIEntity> {
 public:
  static constexpr float BarSeconds = 0.2f;

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  // Bound to the screen's show event.
  void OnShow() { UpdateData(); }
  void UpdateData();
  // The bar's share for experience `exp` between the thresholds `previous` and `next`.
  static float Share(int exp, int previous, int next);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Slider> _slider;
  Engine::Ref<Engine::UI::Label> _rankExpText;
  Engine::Ref<Engine::UI::Label> _rankNumberText;
  Engine::Ref<Data::PlayerHeroesConfig> _playerHeroesConfig;
};

// On the talents screen's entity: its rank bar.
struct RankProgressView {
  Engine::Ref<RankProgressUI> View;
};

}  // namespace Modules::QX::PlayerTalents::UI

LF_TYPE_NAME(Modules::QX::PlayerTalents::UI::RankProgressUI, "Modules.QX.PlayerTalents.UI.RankProgressUI");
LF_TYPE_NAME(Modules::QX::PlayerTalents::UI::RankProgressView, "Modules.QX.PlayerTalents.UI.RankProgressView");
