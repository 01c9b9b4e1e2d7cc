// The hero's looks: for each of the five heroes a normal look and a premium one, each with its
// animator, root object, parts and shoot point. Exactly one look is shown: that of the hero in
// use, premium once the hero's level has reached its NewSkin entry. The shown look's animator
// and shoot point are what the rest of the hero uses.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/TransformRef.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class PlayerSkins : public Engine::CloneComponent<PlayerSkins> {
 public:
  struct PremiumSkinElements {
    Engine::Render::TransformRef ShootPoint;
    Engine::Ref<Engine::Anim::Animator> Animator;
    Engine::Ref<Engine::GameObject> Root;
    // Given to the premium animator whenever the premium look is shown.
    Engine::Ref<Engine::Anim::AnimatorController> AnimatorController;
    std::vector<Engine::Ref<Engine::GameObject>> Elements;

    void VisitFields(Engine::FieldVisitor& visitor);
  };

  struct SkinElements {
    Engine::Render::TransformRef ShootPoint;
    Engine::Ref<Engine::Anim::Animator> Animator;
    Engine::Ref<Engine::GameObject> Root;
    std::vector<Engine::Ref<Engine::GameObject>> Elements;
    Hero::PlayerSkins::PremiumSkinElements PremiumSkinElements;

    void VisitFields(Engine::FieldVisitor& visitor);
  };

  struct Skin : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, SkinElements> {};

  // Shows the look of the hero in use.
  void Awake() override;

  // Takes the run state from the scene container on first use.
  void UpdateSkin();
  Engine::Anim::Animator* GetAnimator() const { return _currentAnimator.Get(); }
  Engine::Transform* ShootPoint() const { return _currentShootPoint.Get(); }

  // For a hero object made outside a scene container (tests, tools).
  void SetPlayerUpgrades(Data::PlayerUpgrades* upgrades) { _playerUpgrades = upgrades; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void ResolveUpgrades();
  static void SwitchOff(SkinElements& look);
  void ShowNormal(SkinElements& look);
  void ShowPremium(SkinElements& look);
  bool IsPremium() const;

  Skin _skin;
  Engine::Ref<Data::PlayerHeroesConfig> _heroesConfig;

  // The hero whose entry of _skin is shown; none before the first switch or when it has none.
  std::optional<Data::PlayerSkinType> _active;
  Engine::Ref<Engine::Anim::Animator> _currentAnimator;
  Engine::Render::TransformRef _currentShootPoint;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::PlayerSkins, "Modules.QX.Hero.PlayerSkins");
