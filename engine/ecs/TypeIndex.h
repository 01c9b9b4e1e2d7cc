// Dense run-time indexes for component types, handed out on first use. Worlds keep their pools
// in a vector indexed by them, so finding a pool is one bounds check and one load.
#pragma once

#include <type_traits>

namespace Engine::Ecs::Detail {

int NextTypeIndex();

template <class T>
int TypeIndexOf() {
  static const int index = NextTypeIndex();
  return index;
}

template <class T>
int TypeIndex() {
  return TypeIndexOf<std::remove_cv_t<T>>();
}

}  // namespace Engine::Ecs::Detail
