// Steers the hero: moves it by the joystick during play, picks the enemy to shoot at (the nearest
// ordinary enemy in range; bosses only when none is), turns it toward that enemy or else along
// its move, and feeds the run animation. While play is paused nothing changes at all.
//
// Distances are three-dimensional and compared squared; an enemy exactly at the range is taken,
// and of two at the same distance the later one in filter order wins.
#pragma once

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "engine/render/TransformRef.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

class PlayerMoveAndTargetProcessing final : public Engine::Ecs::ISystem {
 public:
  // Below this squared length a move does not turn the hero.
  static constexpr float TurnMoveSqrMagnitude = 0.1f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void ReadJoystick();
  void Steer(Engine::Ecs::Entity hero);
  float Speed() const;
  void FindTarget(glm::vec3 heroPosition, float sqrRange);
  void FindNearEnemy(Engine::Ecs::Entity enemy, glm::vec3 heroPosition);
  void Face(Engine::Transform& transform, float sqrRange) const;

  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Modules::Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;

  Engine::Ecs::Filter* _paused = nullptr;       // PlayerPausedTag
  Engine::Ecs::Filter* _gamePlay = nullptr;     // GamePlayState
  Engine::Ecs::Filter* _joystick = nullptr;     // JoystickData
  Engine::Ecs::Filter* _heroes = nullptr;       // Player, OrvaneView
  Engine::Ecs::Filter* _enemies = nullptr;      // Enemy, PlayerCanTargetTag, OrvaneView; not LowPriorityEnemyTag
  Engine::Ecs::Filter* _lowPriority = nullptr;  // LowPriorityEnemyTag, PlayerCanTargetTag, OrvaneView

  // Kept between frames: the move of the last frame a joystick existed, and the best candidate.
  glm::vec3 _moveDirection{0.0f};
  glm::vec3 _enemyDirection{0.0f};
  Engine::Render::TransformRef _nearEnemyTransform;  // never cleared
  Engine::Ecs::Entity _nearEnemyEntity = Engine::Ecs::NullEntity;
  float _minSqrMagnitude = 0.0f;
};

}  // namespace Modules::QX::Hero
