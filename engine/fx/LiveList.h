// The effects that the frame must visit (playing particle systems, trails): pointers in the
// order they joined. One that leaves while the list is being walked leaves a hole that is closed
// after the walk; one that joins during a walk is first visited by the next one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine::Fx::Detail {

template <class T>
class LiveList {
 public:
  void Add(T* item) {
    if (std::find(_items.begin(), _items.end(), item) == _items.end()) _items.push_back(item);
  }
  void Remove(T* item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) return;
    if (_walking > 0) {
      *found = nullptr;
      _holes = true;
    } else {
      _items.erase(found);
    }
  }
  template <class Fn>
  void ForEach(Fn&& fn) {
    ++_walking;
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (T* item = _items[i]) fn(*item);
    }
    if (--_walking == 0 && _holes) {
      _items.erase(std::remove(_items.begin(), _items.end(), nullptr), _items.end());
      _holes = false;
    }
  }
  std::size_t Size() const {
    return static_cast<std::size_t>(std::count_if(_items.begin(), _items.end(), [](T* t) { return t != nullptr; }));
  }

 private:
  std::vector<T*> _items;
  int _walking = 0;
  bool _holes = false;
};

}  // namespace Engine::Fx::Detail
