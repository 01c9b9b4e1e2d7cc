// Object identity (registry slots), the destroy entry points and the small Component helpers.
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {

// Gives each object a registry slot for its whole lifetime, so references can hold an id instead
// of a pointer, and hands destruction to the current SceneRuntime, or carries it out at once when
// there is none.
RefBase::RefBase(const Object* object) : _id(object != nullptr ? object->GetId() : ObjectId{}) {}

Object::Object() : _id(ObjectRegistry::Acquire(*this)) {}

Object::Object(const Object& other) : _id(ObjectRegistry::Acquire(*this)), _name(other._name) {}

// Leaves _id alone, so ids handed out earlier still resolve to this object after the assignment.
Object& Object::operator=(const Object& other) {
  _name = other._name;
  return *this;
}

Object::~Object() { ObjectRegistry::Release(_id); }

void Object::VisitFields(FieldVisitor& /*visitor*/) {}

void Destroy(Object* object) {
  if (object == nullptr) return;
  if (SceneRuntime* runtime = SceneRuntime::Current()) {
    runtime->DestroyLater(*object);
  } else {
    SceneRuntime::DestroyNow(*object);
  }
}

void DestroyImmediate(Object* object) {
  if (object != nullptr) SceneRuntime::DestroyNow(*object);
}

Transform* Component::GetTransform() const {
  return _gameObject != nullptr ? &_gameObject->GetTransform() : nullptr;
}

}  // namespace Engine
