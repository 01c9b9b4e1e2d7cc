// The hero's entity template: spawning the hero object makes the hero entity (Player), with the
// health carried over from the last level, and asks the hero systems to refresh its look, stats
// and maximum health in the same run.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/viewhub/ViewElement.h"

namespace Modules::QX::Hero {

class PlayerAnimations;
class PlayerSkins;

class PlayerTemplate : public Engine::CloneComponent<PlayerTemplate, ViewHub::ViewElement> {
 public:
  // The bar's stand-in maximum until the first maximum-health update sets the real one.
  static constexpr float PlaceholderHP = 10.0f;

  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Ref<Engine::UI::Slider> _hpBar;
  Engine::Ref<PlayerAnimations> _animations;
  Engine::Ref<PlayerSkins> _playerSkins;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::PlayerTemplate, "Modules.QX.Hero.PlayerTemplate");
