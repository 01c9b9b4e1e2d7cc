// A system: one behaviour run by a group every frame. Each step is optional.
//   Inject  - once, before any Init of the group tree: take the shared objects it needs.
//   Init    - once, in group order, after every system has been injected.
//   Run     - every run of the group, in group order.
//   Destroy - once, in group order, when the group is destroyed.
#pragma once

#include "engine/ecs/Fwd.h"

namespace Engine::Ecs {

class ISystem {
 public:
  virtual ~ISystem() = default;

  virtual void Inject(Injector& injector) { (void)injector; }
  virtual void Init(Systems& systems) { (void)systems; }
  virtual void Run(Systems& systems) { (void)systems; }
  virtual void Destroy(Systems& systems) { (void)systems; }
};

}  // namespace Engine::Ecs
