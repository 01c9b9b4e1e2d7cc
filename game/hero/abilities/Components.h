// The hero abilities' components: the level's objects of the passives and of the StormTrooper's
// laser, the Archer's push, the ultimate's button and call, the ultimate projectiles with the
// level's record they carry, and the burning they leave on enemies.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/HeroAbilityConfigs.h"

namespace Modules::QX::PlayerHeroes {

class SlowTrap;

namespace EntityTemplates {
class UltimateBulletTemplate;
}

namespace UI {
class UltimateButtonUI;
}

namespace Components {

// On the entity of the level's hero objects.
struct LevelObjects {
  Engine::Ref<Engine::GameObject> LaserWall;
  std::vector<Engine::Ref<SlowTrap>> SlowTraps;
  Engine::Ref<Engine::BoxCollider> LaserRayBox;  // its transform is the laser ray's
  Engine::Ref<Engine::Render::MeshRenderer> LaserRayRenderer;

  static void AutoReset(LevelObjects& objects) {
    objects = LevelObjects{};
  }
};

// On the hero: the Archer's push on attack. Nothing acts on it yet.
struct PushOnAttack {
  PushOnAttackConfig Config;
};

// One-frame: the ultimate's button was pressed.
struct UltimateCallSignal {};

// The button's screen was shown: the button waits for the decider.
struct UltimateUIShownTag {};

// An ultimate projectile flies in a straight line from Start to Target (where its enemy stood at
// the throw) in FloatTime seconds from SpawnTime (scaled time), then bursts.
struct UltimateBullet {
  glm::vec3 Start{0.0f};
  glm::vec3 Target{0.0f};
  float SpawnTime = 0.0f;
  float FloatTime = 0.0f;
};

// The projectile's burst effects: its template's event, bound in content.
struct UltimateBulletAnimations {
  Engine::Ref<EntityTemplates::UltimateBulletTemplate> View;

  void OnDestroy() const;
};

// The level's record a projectile carries; one of the three per projectile.
struct SmokeBullet {
  PlayerHeroes::SmokeConfig SmokeConfig;
};
struct FireballBullet {
  PlayerHeroes::FireballConfig FireballConfig;
};
struct BazookaBullet {
  PlayerHeroes::BazookaConfig BazookaConfig;
};

// On a burning enemy: damage per second and the seconds of burning left, in play time.
struct DamageOverTime {
  float DamagePerTick = 0.0f;
  float RemainingTime = 0.0f;
};

}  // namespace Components

namespace UI {

// On the ultimate button's screen entity.
struct UltimateButtonUIView {
  Engine::Ref<UltimateButtonUI> View;
};

}  // namespace UI

}  // namespace Modules::QX::PlayerHeroes

LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::LevelObjects, "Modules.QX.PlayerHeroes.Components.LevelObjects");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::PushOnAttack, "Modules.QX.PlayerHeroes.Components.PushOnAttack");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::UltimateCallSignal,
             "Modules.QX.PlayerHeroes.Components.UltimateCallSignal");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::UltimateUIShownTag,
             "Modules.QX.PlayerHeroes.Components.UltimateUIShownTag");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::UltimateBullet, "Modules.QX.PlayerHeroes.Components.UltimateBullet");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::UltimateBulletAnimations,
             "Modules.QX.PlayerHeroes.Components.UltimateBulletAnimations");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::SmokeBullet, "Modules.QX.PlayerHeroes.Components.SmokeBullet");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::FireballBullet, "Modules.QX.PlayerHeroes.Components.FireballBullet");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::BazookaBullet, "Modules.QX.PlayerHeroes.Components.BazookaBullet");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::Components::DamageOverTime, "Modules.QX.PlayerHeroes.Components.DamageOverTime");
LF_TYPE_NAME(Modules::QX::PlayerHeroes::UI::UltimateButtonUIView, "Modules.QX.PlayerHeroes.UI.UltimateButtonUIView");
