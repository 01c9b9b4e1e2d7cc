// Knights thrown by the catapult.
#include "game/allies/knights/CatapultSpawnProcessing.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Scheduler.h"
#include "framework/states/Components.h"
#include "game/allies/Components.h"
#include "game/allies/knights/Components.h"
#include "game/allies/knights/KnightPool.h"
#include "game/allies/knights/PlayerKnightTemplate.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/hero/Components.h"

namespace Modules::QX::PlayerAssistants {

namespace {
// Turns the attack event of a catapult's swing into a knight flying to a free point. Run picks the
// catapults with the event during play, and Throw takes a body from KnightPool, creates an entity
// that holds the point, and starts a jump tween on the body. The shared state is the catapult's
// FlyPoints: a point leaves the list here, and the reload system swings only while the list is not
// empty.
constexpr int SingleJump = 1;
}

void CatapultSpawnProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_config); }

void CatapultSpawnProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _throwing = &_world->Filter<Catapult, Hero::AnimationAttackEventSignal>().End();
  _gamePlay = &_world->Filter<States::GamePlayState>().End();
  _knightPools = &_world->Filter<KnightBodies>().End();
}

void CatapultSpawnProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_config == nullptr || _gamePlay->GetEntitiesCount() == 0) return;
  auto& catapults = _world->GetPool<Catapult>();
  for (const Engine::Ecs::Entity entity : *_throwing) {
    Catapult& catapult = catapults.Get(entity);
    // The list is tested again at the throw, because Throw draws an index from its size and an
    // empty list has no valid one.
    if (!catapult.FlyPoints.empty()) Throw(catapult);
  }
}

void CatapultSpawnProcessing::Throw(Catapult& catapult) {
  const auto* prefab = dynamic_cast<const PlayerKnightTemplate*>(_config->SpawnCatapult.Get());
  const Engine::Transform* spawn = catapult.KnightSpawn.Get();
  // The null checks, here and for the landing point, come before a body or an entity is taken, so
  // a throw that cannot happen changes nothing.
  if (prefab == nullptr || spawn == nullptr) return;
  const int index = Engine::Random::Global().Range(0, static_cast<int>(catapult.FlyPoints.size()));
  // Held by value on purpose: the point is erased from this same vector at the end, and a
  // reference into it would then no longer name the chosen point.
  const Engine::Render::TransformRef point = catapult.FlyPoints[static_cast<std::size_t>(index)];
  const Engine::Transform* landing = point.Get();
  if (landing == nullptr) return;

  // The size passed still counts the chosen point, since it is removed last: with five free
  // points, 5 is passed. The body starts half a turn round the vertical axis.
  Engine::GameObject* taken =
      KnightPool::Take(*_world, *_knightPools, *prefab, PointType::Catapult, catapult.FlyPoints.size(), spawn->GetPosition(),
                       Engine::Math::Euler(glm::vec3(0.0f, 180.0f, 0.0f)));
  if (taken == nullptr) return;
  Engine::GameObject& copy = *taken;
  const Engine::Ecs::Entity knight = _world->NewEntity();
  _world->GetPool<OccupiedPoint>().Add(knight) = OccupiedPoint{point, PointType::Catapult};
  if (auto* element = copy.GetComponent<PlayerKnightTemplate>()) {
    // The template gets the same configured flight time as the tween below, which keeps the
    // landing and the end of the jump together; change both or neither.
    element->CatapultSpawn(knight, *_world, _config->FlyTimeCatapult);
  }

  Engine::Transform* root = &copy.GetTransform();
  const Engine::Ref<Engine::GameObject> owner = &copy;
  // The callbacks hold a raw transform pointer, so the link ties the tween to the object's life
  // through a Ref that turns false once the object is gone. A negative flight time is raised to 0.
  Engine::Tween::Default()
      .Jump([root] { return root->GetPosition(); }, [root](glm::vec3 p) { root->SetPosition(p); },
            landing->GetPosition(), _config->JumpPowerCatapult, SingleJump, std::max(_config->FlyTimeCatapult, 0.0f))
      .SetEase(Engine::Tween::Ease::Linear)
      .SetTarget(root)
      .SetLink([owner] { return static_cast<bool>(owner); });
  Points::Remove(catapult.FlyPoints, point);
}

}  // namespace Modules::QX::PlayerAssistants
