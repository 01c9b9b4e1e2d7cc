// The triple shot: every shot of the frame, whoever made it (the hero, a corpse burst, the
// archer's ultimate), may gain extra arrows. They go first to the enemies nearest the shot's
// target, one each, and the arrows left over to points beside the target along the hero's right.
// It stands before the bullet spawner, which flies the extra shots in the same frame; shots it
// makes are not multiplied again, as the walk over shots does not see them.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "engine/render/TransformRef.h"

namespace Modules::QX::Data {
class GameConfig;
class PlayerBonusesConfig;
class PlayerUpgrades;
}  // namespace Modules::QX::Data

namespace Modules::QX::Hero {

struct ShotSignal;

class TripleShotProcessing final : public Engine::Ecs::ISystem {
 public:
  struct NearEnemy {
    Engine::Ecs::Entity EnemyEntity = Engine::Ecs::NullEntity;
    Engine::Render::TransformRef EnemyTransform;
    float Distance = 0.0f;  // squared, to the shot's target
  };

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Multiply(const ShotSignal& shot, glm::vec3 right, int level);
  // Collects the enemies within the find range of `reference`, nearest first; an enemy as near
  // as one already collected is left out, so only the first of equally near enemies gets an arrow.
  void CollectNear(const ShotSignal& shot, glm::vec3 reference);
  void AddNear(const NearEnemy& enemy);
  void MakeShot(glm::vec3 from, Engine::Ecs::Entity enemy, Engine::Transform* target, glm::vec3 at);

  Data::GameConfig* _config = nullptr;
  Data::PlayerBonusesConfig* _bonuses = nullptr;
  Data::PlayerUpgrades* _upgrades = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _shots = nullptr;    // ShotSignal
  Engine::Ecs::Filter* _heroes = nullptr;   // Player, OrvaneView
  Engine::Ecs::Filter* _enemies = nullptr;  // Enemy, OrvaneView
  // Rebuilt for every shot; kept sorted by Distance, its capacity reused from frame to frame.
  std::vector<NearEnemy> _near;
  float _damage = 0.0f;  // of every extra arrow this frame
};

}  // namespace Modules::QX::Hero
