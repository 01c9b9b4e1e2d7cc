// The one-frame removal step that Systems::DelHere<T>() places in a group: when it runs, every
// T leaves its entity (and an entity left with no component goes with it). Removal follows the
// order in which the components were added; one that a reset hook adds during the step is not
// part of it and waits for the next one.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/World.h"

namespace Engine::Ecs {

template <class T>
class DelHereSystem final : public ISystem {
 public:
  explicit DelHereSystem(World& world)
      : _pool(&world.GetPool<T>()), _holders(&world.Filter<T>().End()) {}

  void Run(Systems& systems) override {
    (void)systems;
    _pool->DelAll(*_holders);
  }

 private:
  Pool<T>* _pool;
  Filter* _holders;
};

}  // namespace Engine::Ecs
