// The burning rings that fire hits leave: a ring burns for its life time, then shrinks away
// once (0.3 s of game time), goes out, takes its template's size again and waits in the pool.
// A request (SpawnFireRingSignal) takes a pooled ring at random, or makes one from the template
// when none waits, sized by the request's multiplier times its level.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::Ecs {
class TimeService;
}
namespace Modules::QX::Data {
class PlayerBonusesConfig;
}

namespace Modules::QX::PlayerUpgrade {

class FireRingLifetimeProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr float ShrinkSeconds = 0.3f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void PutOut(Engine::Ecs::Entity ring);
  void Lay(const struct SpawnFireRingSignal& request);

  const Modules::Ecs::TimeService* _time = nullptr;
  const Data::PlayerBonusesConfig* _bonuses = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _burning = nullptr;   // FireRing, OrvaneView; not InPoolTag
  Engine::Ecs::Filter* _pooled = nullptr;    // FireRing, InPoolTag, OrvaneView
  Engine::Ecs::Filter* _requests = nullptr;  // SpawnFireRingSignal
};

}  // namespace Modules::QX::PlayerUpgrade
