// Choosing the arrow's look.
#include "game/hero/BulletSkin.h"

#include "framework/container/SceneContainer.h"
#include "game/data/PlayerHeroesConfig.h"
#include "game/data/PlayerUpgrades.h"

namespace Modules::QX::Hero {

namespace {

// Picks the arrow's look each time its object is enabled, so a bullet that is switched on again
// follows a skin changed in the meantime. Awake fetches the player's upgrades from the scene
// unless they are already set. OnEnable then hides the looks of all skins and shows the one that
// fits, falling back to the Archer's ordinary look when there are no upgrades.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* resolved = object.Get()) resolved->SetActive(active);
}

}  // namespace

void BulletSkin::BulletVisual::VisitFields(Engine::FieldVisitor& visitor) {
  visitor.Field("Visual", Visual, Engine::Optional);
  visitor.Field("Trail", Trail, Engine::Optional);
  visitor.Field("IsTrailEnabled", IsTrailEnabled, Engine::Optional);
  visitor.Field("PremiumVisual", PremiumVisual, Engine::Optional);
}

void BulletSkin::Awake() {
  if (_playerUpgrades != nullptr) return;
  if (Container::SceneContainer* scene = Container::SceneContainer::Instance()) {
    scene->SafeGetComponent(_playerUpgrades);
  }
}

void BulletSkin::OnEnable() {
  // Everything is hidden first because the last use may have left another skin's look or trail on.
  for (auto& [skin, visual] : _skin) Hide(visual);
  _currentVisual = {};
  const Data::PlayerSkinType current =
      _playerUpgrades != nullptr ? _playerUpgrades->CurrentSkin : Data::PlayerSkinType::Archer;
  const auto found = _skin.find(current);
  // A skin without an entry shows nothing, and _currentVisual stays empty.
  if (found == _skin.end()) return;
  BulletVisual& visual = found->second;
  const Data::PlayerHeroesConfig* heroes = _heroesConfig.Get();
  // Needs both the heroes' config and the upgrades; with either missing the ordinary look is used.
  const bool premium = heroes != nullptr && _playerUpgrades != nullptr && heroes->IsPremiumSkin(*_playerUpgrades);
  _currentVisual = premium ? visual.PremiumVisual : visual.Visual;
  SetActive(_currentVisual, true);
  // The trail depends only on its own switch and is shared by the ordinary and the premium look.
  if (Engine::Fx::TrailRenderer* trail = visual.Trail.Get(); trail != nullptr && visual.IsTrailEnabled) {
    trail->GetGameObject()->SetActive(true);
  }
}

void BulletSkin::Hide(BulletVisual& visual) {
  SetActive(visual.Visual, false);
  SetActive(visual.PremiumVisual, false);
  if (Engine::Fx::TrailRenderer* trail = visual.Trail.Get()) {
    // Cleared while hiding, so the points of the last flight do not show when the trail is
    // switched on elsewhere.
    trail->Clear();
    trail->GetGameObject()->SetActive(false);
  }
}

// _currentVisual is not visited, as OnEnable chooses it anew.
void BulletSkin::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_skin", _skin, Engine::Optional);
  visitor.Field("_heroesConfig", _heroesConfig, Engine::Optional);
}

}  // namespace Modules::QX::Hero
