// The saws set from their level.
#include "game/progression/effects/SawUpgradeProcessing.h"

#include "engine/core/Transform.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/data/PlayerUpgrades.h"
#include "game/flow/Components.h"
#include "game/progression/effects/Components.h"

namespace Modules::QX::PlayerUpgrade {

// Sets up the saws afresh from the Saw level whenever an upgrade signal is present. Run shows or
// hides the tracks and picks one left end, then goes through the saws in filter order and starts
// or stops each by its position in that order. SawMoveProcessing acts on what is left here:
// ActiveSawTag, NextPoint and the absence of StoppedSaw.
void SawUpgradeProcessing::Inject(Engine::Ecs::Injector& injector) { injector.Fill(_upgrades); }

void SawUpgradeProcessing::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<Flow::NewUpgradeSignal>().End();
  _tracks = &_world->Filter<BaseSaw>().End();
  _saws = &_world->Filter<SawView>().End();
}

void SawUpgradeProcessing::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0 || _upgrades == nullptr) return;
  const int level = _upgrades->BonusLevels[Data::PlayerUpgradeType::Saw];
  auto& tracks = _world->GetPool<BaseSaw>();
  Engine::Render::TransformRef leftEnd;
  for (const Engine::Ecs::Entity track : *_tracks) {
    const BaseSaw& saw = tracks.Get(track);
    if (Engine::GameObject* visual = saw.Visual.Get()) visual->SetActive(level > 0);
    // The first left point that resolves serves all saws. If there is none, NextPoint stays empty
    // and the saws do not travel.
    if (leftEnd.Get() == nullptr) leftEnd = saw.LeftPoint;
  }
  auto& views = _world->GetPool<SawView>();
  auto& active = _world->GetPool<ActiveSawTag>();
  auto& stopped = _world->GetPool<StoppedSaw>();
  int i = 0;
  for (const Engine::Ecs::Entity entity : *_saws) {
    SawView& saw = views.Get(entity);
    Engine::Transform* transform = saw.Transform.Get();
    const bool runs = i < level;
    ++i;
    if (transform != nullptr) transform->GetGameObject().SetActive(runs);
    // A rest still on a stopped saw is left alone; it is removed when the saw is started again.
    if (!runs) {
      if (active.Has(entity)) active.Del(entity);
      continue;
    }
    active.GetOrAdd(entity);
    // Otherwise the saw would sit out an old rest at its new starting place.
    if (stopped.Has(entity)) stopped.Del(entity);
    saw.NextPoint = leftEnd;
    if (transform == nullptr) continue;
    glm::vec3 position = transform->GetPosition();
    // For the first saw i is 1 here, giving -8; a fourth would start at 16.
    position.x = static_cast<float>(i - 2) * StartSpacing;  // i is already the next index
    transform->SetPosition(position);
  }
}

}  // namespace Modules::QX::PlayerUpgrade
