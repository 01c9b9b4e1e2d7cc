// Transform maths and reparenting. World values are computed from the local ones on first read
// and kept: the crowd's movers, colliders and targeting read the same poses many times a frame.
// The kept values are the very products the parent chain gives, so a read is exact either way.
#include "engine/core/Transform.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {
namespace {

// Scale acts first, then rotation, then translation, so a point at local x = 1 under scale 2 and
// position x = 10 lands at x = 12 when unrotated.
glm::mat4 LocalMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  return glm::translate(glm::mat4{1.0f}, position) * glm::mat4_cast(rotation) *
         glm::scale(glm::mat4{1.0f}, scale);
}

// A zero divisor gives 0 rather than infinity or NaN, which would otherwise spread into the local
// scale and each matrix built from it.
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

// Clears both flags before visiting the children. Each child goes through Invalidate, so it is
// stamped as changed, but the walk descends below it only if it still held a valid matrix or
// rotation.
void Transform::InvalidateTree() {
  _matrixValid = false;
  _rotationValid = false;
  for (Transform* child : _children) child->Invalidate();
}

const glm::mat4& Transform::WorldMatrix() const {
  if (!_matrixValid) {
    const glm::mat4 local = LocalMatrix(_localPosition, _localRotation, _localScale);
    // The recursive call fills the parent's matrix first. That upholds the rule Invalidate relies
    // on: a valid child never sits under an invalid parent.
    _worldMatrix = _parent != nullptr ? _parent->WorldMatrix() * local : local;
    _matrixValid = true;
  }
  return _worldMatrix;
}

const glm::quat& Transform::WorldRotation() const {
  if (!_rotationValid) {
    _worldRotation = _parent != nullptr ? _parent->WorldRotation() * _localRotation : _localRotation;
    _rotationValid = true;
  }
  return _worldRotation;
}

glm::mat4 Transform::LocalToWorldMatrix() const { return WorldMatrix(); }

// Needs only the parent's matrix, so reading the position of a transform that moves often does not
// rebuild its own.
glm::vec3 Transform::GetPosition() const {
  if (_parent == nullptr) return _localPosition;
  return glm::vec3(_parent->WorldMatrix() * glm::vec4(_localPosition, 1.0f));
}

void Transform::SetPosition(glm::vec3 position) {
  // The world point is taken back into the parent's space before it is stored. Assign then drops
  // the write, and the invalidation with it, if the local value comes out bit for bit the same.
  Assign(_localPosition, _parent == nullptr
                             ? position
                             : glm::vec3(glm::inverse(_parent->WorldMatrix()) * glm::vec4(position, 1.0f)));
}

glm::quat Transform::GetRotation() const { return WorldRotation(); }

void Transform::SetRotation(glm::quat rotation) {
  // World rotation is parent times local, so the local one is the parent's inverse times the
  // wanted rotation, in that order. Normalizing keeps rounding from leaving a quaternion that is
  // not of unit length.
  Assign(_localRotation,
         glm::normalize(_parent != nullptr ? glm::inverse(_parent->WorldRotation()) * rotation : rotation));
}

glm::vec3 Transform::GetLossyScale() const {
  // Component-wise, as the classic engine's lossy scale: exact unless a rotated parent skews.
  return _parent != nullptr ? _parent->GetLossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::GetEulerAngles() const { return Math::ToEuler(GetRotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Math::Euler(degrees)); }
glm::vec3 Transform::GetLocalEulerAngles() const { return Math::ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  Assign(_localRotation, Math::Euler(degrees));
}

glm::vec3 Transform::Forward() const { return GetRotation() * glm::vec3{0, 0, 1}; }
glm::vec3 Transform::Right() const { return GetRotation() * glm::vec3{1, 0, 0}; }
glm::vec3 Transform::Up() const { return GetRotation() * glm::vec3{0, 1, 0}; }

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 up) {
  const glm::vec3 direction = worldPoint - GetPosition();
  // The dot product is a squared length, so the limit is a distance of 1e-6 units.
  if (glm::dot(direction, direction) < 1e-12f) return;  // looking at itself keeps the rotation
  SetRotation(Math::LookRotation(direction, up));
}

void Transform::Translate(glm::vec3 delta) { SetPosition(GetPosition() + delta); }

void Transform::Rotate(glm::vec3 eulerDegrees) {
  // Multiplying on the right turns about the transform's own axes; normalizing stops rounding from
  // building up over repeated calls.
  Assign(_localRotation, glm::normalize(_localRotation * Math::Euler(eulerDegrees)));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

// Uses rotation alone: neither position nor scale affects a direction, and its length is kept.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return GetRotation() * local; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
  return glm::inverse(GetRotation()) * world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  GameObject& object = *_owner;
  // Such a link would close a loop, and walks up the parent chain would never end. IsChildOf
  // counts the transform itself, so parenting it to itself is refused here too.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error(fmt::format("Cannot parent '{}' under its own descendant '{}'", object.GetName(),
                           parent->GetGameObject().GetName()));
    return;
  }
  if (_parent == nullptr && object._scene == nullptr) {
    Log::Error(fmt::format("'{}' is the root of a detached tree; its owner keeps it", object.GetName()));
    return;
  }
  // A new parent decides the scene; without one, the object stays in the scene it is in and
  // becomes a root there.
  Scene* scene = parent != nullptr ? parent->_owner->_scene : object._scene;
  if (parent == nullptr && scene == nullptr) {
    Log::Error(fmt::format("'{}' belongs to a detached tree and cannot become a root", object.GetName()));
    return;
  }

  // The world pose must be read before Unlink and Link, while the old parent chain still defines
  // it.
  const glm::vec3 position = GetPosition();
  const glm::quat rotation = GetRotation();
  const glm::vec3 scale = GetLossyScale();
  SceneRuntime::Unlink(object);
  SceneRuntime::Link(object, parent, scene);
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const glm::vec3 parentScale = parent != nullptr ? parent->GetLossyScale() : glm::vec3{1.0f};
    // A world scale of 6 under a parent scale of 2 becomes a local 3; an axis where the parent's
    // scale is 0 gets 0.
    _localScale = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                   SafeDivide(scale.z, parentScale.z)};
    // The scale was written directly, not through Assign, so kept matrices here and below must be
    // dropped by hand.
    Invalidate();
  }
  SceneRuntime::SyncTree(object);
}

// Goes down one name at a time, taking the first child that matches and never returning to try a
// later one of the same name. Empty names are skipped, so "/a//b" finds the same as "a/b", and an
// empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const auto& children = current->_children;
    auto it = std::find_if(children.begin(), children.end(),
                           [&](const Transform* child) { return child->_owner->GetName() == name; });
    if (it == children.end()) return nullptr;
    current = *it;
  }
  return const_cast<Transform*>(current);
}

// The index is found by a linear search of the parent's children or the scene's roots; a root
// without a scene gives 0.
int Transform::GetSiblingIndex() const {
  if (_parent != nullptr) {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
  }
  if (const Scene* scene = _owner->_scene) {
    const auto& roots = scene->GetRootGameObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), _owner) - roots.begin());
  }
  return 0;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->_parent) {
    if (t == &other) return true;
  }
  return false;
}

Transform& Transform::GetRoot() {
  Transform* t = this;
  while (t->_parent != nullptr) t = t->_parent;
  return *t;
}

}  // namespace Engine
