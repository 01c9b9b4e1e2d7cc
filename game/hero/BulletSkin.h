// The look of the hero's arrow: one visual (with its trail) per hero, and a premium visual for a
// hero whose level has reached its premium look. Chosen every time the arrow's object is enabled,
// that is when it is made and each time it leaves the pool, so an arrow always wears the look of
// the hero who shoots it and never draws a streak from where it was parked.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/fx/TrailRenderer.h"
#include "framework/utils/OrvaneSerializedDictionary.h"
#include "game/data/PlayerTypes.h"

namespace Modules::QX::Data {
class PlayerHeroesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class BulletSkin : public Engine::CloneComponent<BulletSkin> {
 public:
  struct BulletVisual {
    Engine::Ref<Engine::GameObject> Visual;
    Engine::Ref<Engine::Fx::TrailRenderer> Trail;
    bool IsTrailEnabled = true;
    Engine::Ref<Engine::GameObject> PremiumVisual;

    void VisitFields(Engine::FieldVisitor& visitor);
  };

  struct Skin : Utils::OrvaneSerializedDictionary<Data::PlayerSkinType, BulletVisual> {};

  // Takes the run state from the scene container.
  void Awake() override;
  void OnEnable() override;

  // For an arrow made outside a scene container (tests, tools).
  void SetPlayerUpgrades(Data::PlayerUpgrades* upgrades) { _playerUpgrades = upgrades; }
  // The visual shown, or null when the hero in use has none.
  Engine::GameObject* CurrentVisual() const { return _currentVisual.Get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  static void Hide(BulletVisual& visual);

  Skin _skin;
  Engine::Ref<Data::PlayerHeroesConfig> _heroesConfig;
  Engine::Ref<Engine::GameObject> _currentVisual;
  Data::PlayerUpgrades* _playerUpgrades = nullptr;
};

}  // namespace Modules::QX::Hero

LF_TYPE_NAME(Modules::QX::Hero::BulletSkin, "Modules.QX.Hero.BulletSkin");
