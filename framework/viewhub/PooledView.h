// A view object that a pool keeps for reuse. When its entity lets it go (the link removed, the
// entity destroyed, the world torn down), the view link hands the object back to its pool
// instead of destroying it; the pool decides how to park it and how to make it new again.
#pragma once

#include "engine/core/Object.h"

namespace Modules::ViewHub {

class PooledView : public Engine::Behaviour {
 public:
  // The object's entity is gone; the object waits for its next use.
  virtual void ReturnToPool() = 0;
};

}  // namespace Modules::ViewHub
