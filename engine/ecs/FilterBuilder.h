// The fluent form in which filters are asked for:
//   Filter& f = world.Filter<Health, Position>().Exc<DeadTag>().End();
// Ask once (at Init) and keep the reference: the look-up itself allocates.
// `Exc` is defined in World.h, which is the header to include.
#pragma once

#include <utility>
#include <vector>

#include "engine/ecs/Fwd.h"

namespace Engine::Ecs {

class FilterBuilder {
 public:
  template <class... Types>
  FilterBuilder& Exc();
  // The world's filter for these sets: made and filled on first request, shared afterwards.
  Filter& End();

 private:
  friend class World;
  FilterBuilder(World& world, std::vector<IPool*> include)
      : _world(&world), _include(std::move(include)) {}

  World* _world;
  std::vector<IPool*> _include;
  std::vector<IPool*> _exclude;
};

}  // namespace Engine::Ecs
