// Copying a tree of objects. Each component copies itself (Clone); afterwards every reference
// field of every copy is walked, and references into the original tree are pointed at their
// counterparts in the copy. References to anything else (assets, other objects) are kept.
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRuntime.h"

namespace Engine {
namespace {

// Packs slot and generation into one number, slot in the upper half: Index 3 with Gen 2 gives
// 0x0000000300000002. Two objects that used the same slot one after the other therefore get
// different keys.
std::uint64_t Key(ObjectId id) { return (static_cast<std::uint64_t>(id.Index) << 32) | id.Gen; }

using IdMap = std::unordered_map<std::uint64_t, ObjectId>;

// Visits every field and changes nothing but references found in the map.
class RefRemapper final : public FieldVisitor {
 public:
  explicit RefRemapper(const IdMap& map) : _map(map) {}

  bool Value(std::string_view, bool&, int) override { return true; }
  bool Value(std::string_view, int&, int) override { return true; }
  bool Value(std::string_view, float&, int) override { return true; }
  bool Value(std::string_view, double&, int) override { return true; }
  bool Value(std::string_view, std::string&, int) override { return true; }
  bool Value(std::string_view, glm::vec2&, int) override { return true; }
  bool Value(std::string_view, glm::vec3&, int) override { return true; }
  bool Value(std::string_view, glm::vec4&, int) override { return true; }
  bool Value(std::string_view, glm::quat&, int) override { return true; }
  bool Enum(std::string_view, int&, const EnumValue*, std::size_t, int) override { return true; }
  bool Reference(std::string_view, RefBase& ref, const RefTarget&, int) override {
    // The map leads from an original's id to its copy's id. A reference to something outside the
    // copied tree, or an unset one, finds no entry and stays as it is. The lookup uses the stored
    // id only, without resolving the object.
    auto it = _map.find(Key(ref.Id()));
    if (it != _map.end()) ref.SetId(it->second);
    return true;
  }
  bool BeginStruct(std::string_view, int) override { return true; }
  void EndStruct() override {}
  bool BeginList(std::string_view, std::size_t&, int) override { return true; }  // keeps the count
  void EndList() override {}

 private:
  const IdMap& _map;
};

// Copies one object, then its children by recursion, into a tree that is in no scene. On the way
// it records each original and its copy in `map`, and each copy in `copies`. References in the
// result still point at the originals: a field may refer to an object that is copied later, so
// remapping has to wait until the whole tree exists.
std::unique_ptr<GameObject> CopyTree(const GameObject& source, IdMap& map, std::vector<Object*>& copies) {
  auto copy = std::make_unique<GameObject>(source.GetName());
  copy->SetTag(source.GetTag());
  copy->SetLayer(source.GetLayer());
  // The copy has neither components nor children at this point, so a change of the flag has
  // nothing to wake or put to sleep.
  copy->SetActive(source.IsActiveSelf());
  const Transform& from = source.GetTransform();
  Transform& to = copy->GetTransform();
  to.SetLocalPosition(from.GetLocalPosition());
  to.SetLocalRotation(from.GetLocalRotation());
  to.SetLocalScale(from.GetLocalScale());
  map[Key(source.GetId())] = copy->GetId();
  copies.push_back(copy.get());

  for (const auto& component : source.GetComponentList()) {
    std::unique_ptr<Component> clone = component->Clone();
    // Components get entries of their own, because a field may refer to a component as well as to
    // its GameObject.
    map[Key(component->GetId())] = clone->GetId();
    copies.push_back(clone.get());
    copy->AttachComponent(std::move(clone));  // detached: nothing wakes yet
  }
  for (const Transform* child : from.GetChildren()) {
    std::unique_ptr<GameObject> childCopy = CopyTree(child->GetGameObject(), map, copies);
    // From here the parent's tree owns the child, hence the release. Children are linked in the
    // original's order, so siblings keep their places.
    SceneRuntime::Link(*childCopy.release(), &to, nullptr);
  }
  return copy;
}

// Copies, remaps and places the tree (under `parent`, else as a root of `scene`, else of the
// active scene), leaving the wake-up to the caller.
GameObject& CopyAndPlace(const GameObject& original, Transform* parent, Scene* scene = nullptr) {
  // Only the case with neither parent nor scene needs the active scene. The check for a running
  // manager comes before anything is copied.
  if (parent == nullptr && scene == nullptr) {
    if (SceneManager::Current() == nullptr) {
      throw std::logic_error("Instantiate without a parent needs a running Runtime");
    }
    scene = &SceneManager::GetActiveScene();
  }
  IdMap map;
  std::vector<Object*> copies;
  std::unique_ptr<GameObject> root = CopyTree(original, map, copies);
  RefRemapper remapper(map);
  // Remapping comes before the tree is placed and woken, so no callback of the copy sees a
  // reference that still leads into the original. Until the release below, `root` owns the tree
  // and an exception frees it.
  for (Object* copy : copies) copy->VisitFields(remapper);
  GameObject& placed = *root;
  SceneRuntime::Link(*root.release(), parent, scene);
  return placed;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  GameObject& copy = CopyAndPlace(original, parent);
  SceneRuntime::SyncTree(copy);
  return copy;
}

GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
  GameObject& copy = CopyAndPlace(original, parent);
  // Replaces the root's pose that was copied from the original. It is set after linking, when the
  // parent is already in place.
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetRotation(rotation);
  SceneRuntime::SyncTree(copy);  // Awake sees the final pose
  return copy;
}

GameObject& Instantiate(const GameObject& original, Scene& scene) {
  GameObject& copy = CopyAndPlace(original, nullptr, &scene);
  SceneRuntime::SyncTree(copy);
  return copy;
}

void InstantiateInto(const GameObject& original, GameObject& target) {
  // Checked before target is touched, so a refused call leaves it unchanged.
  if (!target.GetComponentList().empty() || target.GetTransform().GetChildCount() > 0) {
    throw std::logic_error("InstantiateInto needs an object without components or children");
  }
  target.SetTag(original.GetTag());
  target.SetLayer(original.GetLayer());
  target.SetActive(original.IsActiveSelf());
  const Transform& from = original.GetTransform();
  Transform& to = target.GetTransform();
  to.SetLocalPosition(from.GetLocalPosition());
  to.SetLocalRotation(from.GetLocalRotation());
  to.SetLocalScale(from.GetLocalScale());

  IdMap map;
  std::vector<Object*> copies;
  // Target stands in for the original's root: a component that refers to that root will refer to
  // target afterwards. Target itself is not put in `copies`, so only the cloned components and
  // children are walked for references.
  map[Key(original.GetId())] = target.GetId();
  for (const auto& component : original.GetComponentList()) {
    std::unique_ptr<Component> clone = component->Clone();
    map[Key(component->GetId())] = clone->GetId();
    copies.push_back(&target.AttachComponent(std::move(clone)));
  }
  for (const Transform* child : from.GetChildren()) {
    // The same map and list serve all children, so references between siblings, or from a child to
    // a component of the root, are found too.
    std::unique_ptr<GameObject> childCopy = CopyTree(child->GetGameObject(), map, copies);
    SceneRuntime::Link(*childCopy.release(), &to, nullptr);
  }
  RefRemapper remapper(map);
  for (Object* copy : copies) copy->VisitFields(remapper);
  // A target inside a detached template is left asleep; it wakes when a copy of that template is
  // placed in a scene.
  if (SceneRuntime::IsLive(target)) SceneRuntime::SyncTree(target);
}

}  // namespace Engine
