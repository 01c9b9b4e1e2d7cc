// What a group hands to each of its systems before Init: the objects injected into it and its
// parents, and its world. There is no reflection to find fields by type, so each system fills
// its own fields:
//   void Inject(Injector& injector) override { injector.Fill(_world); injector.Fill(_time); }
// An object is found under the type it was injected as, or under a base it was registered as
// (Systems::InjectAs). The last one injected under a type wins, so a nested group's own objects
// and world come before those of its parents.
#pragma once

#include <type_traits>
#include <vector>

namespace Engine::Ecs {

class Injector {
 public:
  // Sets `field` to the object injected under T and returns true; leaves it untouched and
  // returns false when there is none.
  template <class T>
  bool Fill(T*& field) const {
    const void* key = KeyOf<std::remove_cv_t<T>>();
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
      if (it->Type == key) {
        field = static_cast<T*>(it->Object);
        return true;
      }
    }
    return false;
  }

  template <class T>
  void Add(T* object) {
    _entries.push_back({KeyOf<std::remove_cv_t<T>>(), const_cast<std::remove_cv_t<T>*>(object)});
  }
  // Appends everything `other` holds, after (and so ahead of) what is here.
  void Append(const Injector& other) {
    _entries.insert(_entries.end(), other._entries.begin(), other._entries.end());
  }

 private:
  template <class T>
  static const void* KeyOf() {
    static char key;  // writable, so that no linker folds two of them together
    return &key;
  }

  struct Entry {
    const void* Type;
    void* Object;
  };
  std::vector<Entry> _entries;
};

}  // namespace Engine::Ecs
