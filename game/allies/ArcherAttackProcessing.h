// The archer towers shoot: each ready tower whose upgrade is owned takes the nearest targetable
// enemy within its range (bosses compete like any enemy; of equal distances the later enemy
// wins), turns to it and looses an arrow that carries its type's effect tag, then waits its
// level's reload. Arrows are taken from the towers' own pool first. Towers read neither the game
// state nor the pause: a paused frame has no time, so no reload runs down.
#pragma once

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Engine {
class Transform;
}
namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerAssistantsConfig;
class PlayerUpgrades;
struct ArcherData;
}  // namespace Modules::QX::Data

namespace Modules::QX::PlayerAssistants {

struct Archer;

class ArcherAttackProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  bool FindNearest(const Engine::Transform& tower, float range);
  void Shoot(Engine::Ecs::Entity tower, const Archer& archer, const Data::ArcherData& data, int level);

  const Data::PlayerAssistantsConfig* _config = nullptr;
  const Data::PlayerUpgrades* _upgrades = nullptr;
  Ecs::TimeService* _time = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _towers = nullptr;   // Archer, OrvaneView; not WaitTimer
  Engine::Ecs::Filter* _enemies = nullptr;  // Enemy, OrvaneView, PlayerCanTargetTag; not DestroyTag
  Engine::Ecs::Filter* _pool = nullptr;     // Bullet, OrvaneView, HelperBulletVisualComponent, InPoolTag

  // The search of one tower, kept between towers so a frame allocates nothing.
  float _bestSqr = 0.0f;
  Engine::Ecs::Entity _nearest = Engine::Ecs::NullEntity;
  glm::vec3 _direction{0.0f};
  Engine::Transform* _nearestTransform = nullptr;
};

}  // namespace Modules::QX::PlayerAssistants
