// The counter behind component type indexes. Everything runs on the main thread.
#include "engine/ecs/TypeIndex.h"

namespace Engine::Ecs::Detail {

int NextTypeIndex() {
  static int next = 0;
  return next++;
}

}  // namespace Engine::Ecs::Detail
