// Weak, generation-checked references to engine objects. Every Object takes a slot in one
// registry; a Ref keeps (slot, generation), so a destroyed object reads as gone and a reused
// slot never aliases the old object.
#pragma once

#include <cstdint>

namespace Engine {

class Object;

struct ObjectId {
  std::uint32_t Index = 0;  // 0 is "no object"
  std::uint32_t Gen = 0;
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Resolves an id to its live object, or nullptr when it was destroyed (or never existed).
Object* ResolveObject(ObjectId id);

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object);
  ObjectId Id() const { return _id; }
  void SetId(ObjectId id) { _id = id; }
  Object* GetObject() const { return ResolveObject(_id); }
  bool IsSet() const { return _id.Index != 0; }  // set, whether or not still alive
  friend bool operator==(const RefBase&, const RefBase&) = default;

 private:
  ObjectId _id;
};

// A typed weak reference; T derives from Object. Tests as false once the object is destroyed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(const T* object) : RefBase(object) {}  // NOLINT: implicit by design, like a pointer
  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
};

}  // namespace Engine
