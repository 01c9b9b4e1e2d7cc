// Switching the hero's look.
#include "game/hero/PlayerSkins.h"

#include "framework/container/SceneContainer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Hero {

namespace {

// Shows one hero look at a time and keeps that look's animator and shoot point for callers.
// UpdateSkin finds the run state, switches the looks off, chooses the hero, and then turns on its
// normal or premium look. Awake does this once; a later change of hero or level shows only after
// another UpdateSkin call. These helpers skip object handles that resolve to nothing.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* resolved = object.Get()) resolved->SetActive(active);
}

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
  for (const Engine::Ref<Engine::GameObject>& object : objects) SetActive(object, active);
}

// Checks both ends of the range, since the value may not be a real hero. With five heroes, 0 to 4
// pass, while -1 and 5 fail.
bool IsHero(Data::PlayerSkinType skin) {
  const int value = static_cast<int>(skin);
  return value >= 0 && value < static_cast<int>(Data::PlayerSkinTypeCount);
}

}  // namespace

void PlayerSkins::PremiumSkinElements::VisitFields(Engine::FieldVisitor& visitor) {
  visitor.Field("ShootPoint", ShootPoint.ObjectRef(), Engine::Optional);
  visitor.Field("Animator", Animator, Engine::Optional);
  visitor.Field("Root", Root, Engine::Optional);
  visitor.Field("AnimatorController", AnimatorController, Engine::Optional);
  visitor.Field("Elements", Elements, Engine::Optional);
}

void PlayerSkins::SkinElements::VisitFields(Engine::FieldVisitor& visitor) {
  visitor.Field("ShootPoint", ShootPoint.ObjectRef(), Engine::Optional);
  visitor.Field("Animator", Animator, Engine::Optional);
  visitor.Field("Root", Root, Engine::Optional);
  visitor.Field("Elements", Elements, Engine::Optional);
  visitor.Field("PremiumSkinElements", PremiumSkinElements, Engine::Optional);
}

void PlayerSkins::Awake() { UpdateSkin(); }

void PlayerSkins::ResolveUpgrades() {
  // A pointer already held, whether found earlier or given through SetPlayerUpgrades, is kept and
  // the container is not asked again.
  if (_playerUpgrades != nullptr) return;
  // A hero object made before the game group bound the run state finds it on a later refresh.
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) {
    scene->SafeGetComponent(_playerUpgrades);
  }
}

void PlayerSkins::UpdateSkin() {
  ResolveUpgrades();
  // Switching off comes before switching on, so an object listed in two looks ends up active when
  // one of them is shown.
  for (auto& [skin, look] : _skin) SwitchOff(look);

  // A hero value outside the five shows Archer's look, as every other hero lookup does.
  const Data::PlayerSkinType current = _playerUpgrades != nullptr && IsHero(_playerUpgrades->CurrentSkin)
                                           ? _playerUpgrades->CurrentSkin
                                           : Data::PlayerSkinType::Archer;
  const auto found = _skin.find(current);
  // A hero without an entry leaves the looks off. The current handles are cleared so that callers
  // do not go on using the animator or shoot point of a hidden look.
  if (found == _skin.end()) {
    _active.reset();
    _currentAnimator = {};
    _currentShootPoint = {};
    return;
  }
  _active = current;
  // Without a run state the choice above is Archer and IsPremium is false, so Archer's normal look
  // is shown.
  if (IsPremium()) {
    ShowPremium(found->second);
  } else {
    ShowNormal(found->second);
  }
}

void PlayerSkins::SwitchOff(SkinElements& look) {
  if (Engine::Anim::Animator* animator = look.Animator.Get()) animator->SetEnabled(false);
  SetActive(look.Root, false);
  SetActive(look.Elements, false);
  // The premium animator is left as it is: its object goes inactive with the premium root.
  SetActive(look.PremiumSkinElements.Root, false);
  SetActive(look.PremiumSkinElements.Elements, false);
}

void PlayerSkins::ShowNormal(SkinElements& look) {
  // Undoes the disabling in SwitchOff; without it the look would appear with its animator still
  // off.
  if (Engine::Anim::Animator* animator = look.Animator.Get()) animator->SetEnabled(true);
  SetActive(look.Root, true);
  SetActive(look.Elements, true);
  _currentAnimator = look.Animator;
  _currentShootPoint = look.ShootPoint;
}

void PlayerSkins::ShowPremium(SkinElements& look) {
  PremiumSkinElements& premium = look.PremiumSkinElements;
  // The normal root and parts stay off as SwitchOff left them. The premium animator needs no
  // enabling here, because SwitchOff does not disable it.
  SetActive(premium.Root, true);
  SetActive(premium.Elements, true);
  if (Engine::Anim::Animator* animator = premium.Animator.Get()) animator->SetController(premium.AnimatorController.Get());
  _currentAnimator = premium.Animator;
  _currentShootPoint = premium.ShootPoint;
}

// If the config or the run state is absent, the answer is false and the normal look is used.
bool PlayerSkins::IsPremium() const {
  const Data::PlayerHeroesConfig* config = _heroesConfig.Get();
  return config != nullptr && _playerUpgrades != nullptr && config->IsPremiumSkin(*_playerUpgrades);
}

void PlayerSkins::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_skin", _skin, Engine::Optional);
  visitor.Field("_heroesConfig", _heroesConfig, Engine::Optional);
}

}  // namespace Modules::QX::Hero
