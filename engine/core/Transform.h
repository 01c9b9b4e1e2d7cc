// A transform in the parent-child tree. Space is left-handed with +Y up, +Z forward, +X
// right; Euler angles are degrees applied Z, then X, then Y. World values are derived from the
// local ones through the parents and kept until a local value of this transform or of a parent
// changes, or the transform is reparented.
//
// Every such change also stamps the transform with a process-wide clock, so that a reader who
// noted the clock can later tell, from the stamps up the parent chain alone, that a world pose
// did not change since: the physics world's poll of a crowd standing still reads nothing else.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *_owner; }

  glm::vec3 GetPosition() const;
  void SetPosition(glm::vec3 position);
  glm::quat GetRotation() const;
  void SetRotation(glm::quat rotation);
  glm::vec3 GetLocalPosition() const { return _localPosition; }
  void SetLocalPosition(glm::vec3 p) { Assign(_localPosition, p); }
  glm::quat GetLocalRotation() const { return _localRotation; }
  void SetLocalRotation(glm::quat r) { Assign(_localRotation, r); }
  glm::vec3 GetLocalScale() const { return _localScale; }
  void SetLocalScale(glm::vec3 s) { Assign(_localScale, s); }
  glm::vec3 GetLossyScale() const;
  glm::vec3 GetEulerAngles() const;          // degrees, in 0..360
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 GetLocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  void LookAt(glm::vec3 worldPoint, glm::vec3 up = {0, 1, 0});
  void Translate(glm::vec3 delta);           // world space
  void Rotate(glm::vec3 eulerDegrees);       // local space

  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const;
  glm::vec3 InverseTransformDirection(glm::vec3 world) const;
  glm::mat4 LocalToWorldMatrix() const;

  Transform* GetParent() const { return _parent; }
  // Reparents, keeping the world pose when worldPositionStays (the engine's default).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& GetChildren() const { return _children; }
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
  Transform* Find(std::string_view path) const;  // "a/b/c" relative to this
  int GetSiblingIndex() const;  // among the parent's children, or the scene's roots
  bool IsChildOf(const Transform& other) const;  // self counts
  Transform& GetRoot();

  // The clock now: every later change of a local value or a parent of any transform is stamped
  // with a larger number.
  static std::uint64_t ChangeClock() { return _changeClock; }
  // Whether this transform or one of its parents changed after the clock read `clock`.
  bool ChangedSince(std::uint64_t clock) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
      if (t->_changedAt > clock) return true;
    }
    return false;
  }

 private:
  friend class GameObject;
  friend class SceneRuntime;

  // A kept world value stays valid only while every parent's is: so a transform found already
  // invalid has its whole subtree invalid too, and the walk below stops there.
  void Invalidate() {
    _changedAt = ++_changeClock;
    if (_matrixValid || _rotationValid) InvalidateTree();
  }
  void InvalidateTree();
  // A value the very same, bit for bit, as the one held changes nothing: a walker standing at
  // its goal sets its position every frame, and keeps its kept poses and its change stamp.
  template <class Value>
  void Assign(Value& field, const Value& value) {
    if (std::memcmp(&field, &value, sizeof(Value)) == 0) return;
    field = value;
    Invalidate();
  }
  const glm::mat4& WorldMatrix() const;
  const glm::quat& WorldRotation() const;

  inline static std::uint64_t _changeClock = 0;

  // Read with the parent link by a walk up the chain: kept next to it.
  GameObject* _owner;
  Transform* _parent = nullptr;
  std::uint64_t _changedAt = 0;
  std::vector<Transform*> _children;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable glm::mat4 _worldMatrix{1.0f};
  mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool _matrixValid = false;
  mutable bool _rotationValid = false;
};

}  // namespace Engine
