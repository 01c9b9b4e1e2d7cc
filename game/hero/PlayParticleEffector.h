// Plays the hit effects that bullets and shot effects asked for this frame. It stands after every
// requester. An effect is taken from the parked ones of its kind, or made from its template when
// none is parked; it is placed at the requested point, cut loose from it (so it does not follow
// the bullet) and played. The pool of each kind grows to the most effects of that kind that ever
// played at once.
#pragma once

#include <array>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"
#include "game/hero/Components.h"

namespace Modules::QX::Hero {

class PoolParticlesPrefabs;

class PlayParticleEffector final : public Engine::Ecs::ISystem {
 public:
  // Effects rise this far above the hit point, so they show over the enemy rather than in it.
  static constexpr float HitRise = 1.0f;
  // A frost effect tilts forward by this many degrees about its own x axis.
  static constexpr float FrostTilt = 60.0f;
  static constexpr int KindCount = 5;

  explicit PlayParticleEffector(PoolParticlesPrefabs* particlesPrefabs) : _particlesPrefabs(particlesPrefabs) {}

  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  // A parked effect of the kind, taken out of the pool; else a new one, or null without a
  // template for the kind.
  Engine::Ecs::Entity Take(ParticleType type, const Engine::Transform* point);
  Engine::Ecs::Entity Create(ParticleType type, const Engine::Transform* point);
  // Puts the effect where it would stand had it been put on the point and then cut loose from
  // it. It is never actually parented: moving it through the scene tree only to detach it again
  // at once would cost allocations on every hit.
  static void Place(ParticleType type, Engine::Transform& effect, const Engine::Transform* point);

  Engine::Ecs::World* _world = nullptr;
  PoolParticlesPrefabs* _particlesPrefabs = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;             // PlayParticleSignal
  std::array<Engine::Ecs::Filter*, KindCount> _pools{};  // OrvaneView, the kind's tag, InPoolTag; by kind
};

}  // namespace Modules::QX::Hero
