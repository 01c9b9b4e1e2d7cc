// What a group hands to each of its systems before Init: the objects injected into it and its
// parents, and its world. There is no reflection to find fields by type, so each system fills
// its own fields:
//   void Inject(Injector& injector) override { injector.Fill(_world); injector.Fill(_time); }
// An object is found under the type it was injected as, or under a base it was registered as
// (Systems::InjectAs). The last one injected under a type wins, so a nested group's own objects
// and world come before those of its parents.
//
// A field the system cannot run without is taken with Require: when nothing was injected under
// its type, the group names the system and the type once, at Init, and leaves that system out of
// the run rather than let it reach through a null field every frame.
#pragma once

#include <type_traits>
#include <typeinfo>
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

  // As Fill; a miss is noted for the group to report.
  template <class T>
  bool Require(T*& field) {
    if (Fill(field)) return true;
    _missing.push_back(&typeid(std::remove_cv_t<T>));
    return false;
  }

  // The types that Require missed since the last call, emptied by it.
  std::vector<const std::type_info*> TakeMissing() {
    std::vector<const std::type_info*> missing;
    missing.swap(_missing);
    return missing;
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
  std::vector<const std::type_info*> _missing;
};

}  // namespace Engine::Ecs
