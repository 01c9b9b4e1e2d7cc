// Object trees from JSON: objects with their transform and flags, components made through the
// registry, and the deferred reading of component fields.
#include "engine/content/TreeReader.h"

#include <fmt/format.h>

#include "engine/content/ContentError.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine::Content {

namespace {

// Layers are the physics layers 0..31.
constexpr int LayerCount = 32;

// Stands in for a missing "fields" key. Being static, it outlives every reader, so a pending entry
// can point at it just as it points into the file's JSON.
const Json& EmptyObject() {
  static const Json empty = Json::object();
  return empty;
}

}  // namespace

// The scope points at this reader's own index, so a copied reader would resolve references in the
// wrong one; copying is deleted for that. The catalog is held by pointer too and must outlive the
// reader.
TreeReader::TreeReader(std::string file, const Catalog& known) {
  _scope.File = std::move(file);
  _scope.Known = &known;
  _scope.Tree = &_index;
}

GameObject& TreeReader::AddRoot(const Json& node, const std::string& path, const RootMaker& make) {
  return AddNode(node, path, {}, make);
}

// Carries two paths: `path` locates the node in the JSON for error messages, while the object path
// joins names with "/" for references. A child "Arm" of root "Hero" is indexed as "Hero/Arm", and
// its own child "Hand" as "Hero/Arm/Hand"; a root has an empty parent path and is indexed by its
// name alone.
GameObject& TreeReader::AddNode(const Json& node, const std::string& path,
                                const std::string& parentObjectPath, const RootMaker& make) {
  if (node.is_object() && node.contains("template")) return AddInstance(node, path, parentObjectPath, make);
  JsonFieldReader header(_scope, node, path, "an object node");
  std::string name;
  header.Field("name", name);
  GameObject& object = make(name);
  const std::string objectPath = parentObjectPath.empty() ? name : parentObjectPath + "/" + name;
  _index.Add(objectPath, object);

  ReadHeader(header, object);
  header.Skip("components");
  header.Skip("children");
  header.Finish();
  // An object's components are queued before its children are visited, so ReadFields later goes
  // through the tree parent first.
  if (const auto components = node.find("components"); components != node.end()) {
    AddComponents(*components, ChildPointer(path, "components"), object);
  }
  if (const auto children = node.find("children"); children != node.end()) {
    AddChildren(*children, ChildPointer(path, "children"), objectPath, object);
  }
  return object;
}

// The instance stands in its place among its siblings from the start, empty until filled; its
// header is checked now and applied again over the copy.
GameObject& TreeReader::AddInstance(const Json& node, const std::string& path,
                                    const std::string& parentObjectPath, const RootMaker& make) {
  JsonFieldReader header(_scope, node, path, "a template instance");
  std::string name;
  header.Field("name", name);
  std::string key;
  header.Field("template", key);
  GameObject& object = make(name);
  const std::string objectPath = parentObjectPath.empty() ? name : parentObjectPath + "/" + name;
  _index.Add(objectPath, object);
  ReadHeader(header, object);
  header.Finish();
  // Keeps a pointer to the node, not a copy, so the JSON must live until the instance is filled,
  // not just until ReadFields has run.
  _instances.push_back(PendingInstance{&object, std::move(key), &node, path});
  return object;
}

// Copies the template into the object that AddInstance already placed, then reads the node's
// header a second time so that its values win over those the copy brought. Without that second
// read the overrides would depend on what the copy left in place. Finish isn't repeated, since
// AddInstance ran it on the same node.
void TreeReader::FillInstance(const PendingInstance& instance, const GameObject* source) const {
  if (source == nullptr) FailInstance(instance, fmt::format("a template at \"{}\"", instance.Template));
  InstantiateInto(*source, *instance.Target);
  JsonFieldReader header(_scope, *instance.Node, instance.Path, "a template instance");
  header.Skip("name");
  header.Skip("template");
  ReadHeader(header, *instance.Target);
}

void TreeReader::FillInstances() const {
  for (const PendingInstance& instance : _instances) FillInstance(instance, _scope.Known->FindTemplate(instance.Template));
}

void TreeReader::FailInstance(const PendingInstance& instance, std::string expected) const {
  throw ContentError(_scope.File, ChildPointer(instance.Path, "template"), std::move(expected));
}

void TreeReader::ReadHeader(JsonFieldReader& header, GameObject& object) const {
  // Inactive first, so that nothing below wakes up while the tree is still being made.
  bool active = true;
  // An absent key leaves the object's state alone, and SetActive is called only for a real change.
  if (header.Field("active", active, Optional) && active != object.IsActiveSelf()) object.SetActive(active);
  std::string tag;
  if (header.Field("tag", tag, Optional)) object.SetTag(std::move(tag));
  int layer = 0;
  if (header.Field("layer", layer, Optional)) {
    // The bounds are checked before the value reaches the object: 31 passes, while 32 fails with
    // "a layer in 0..31, got 32".
    if (layer < 0 || layer >= LayerCount)
      header.Fail(ChildPointer(header.Path(), "layer"),
                  fmt::format("a layer in 0..{}, got {}", LayerCount - 1, layer));
    object.SetLayer(layer);
  }
  Transform& transform = object.GetTransform();
  // One variable serves all three keys. Each setter runs only if its own key was present, so a
  // position is never carried over into the rotation or scale.
  glm::vec3 value{0.0f};
  if (header.Field("position", value, Optional)) transform.SetLocalPosition(value);
  if (header.Field("rotation", value, Optional)) transform.SetLocalEulerAngles(value);
  if (header.Field("scale", value, Optional)) transform.SetLocalScale(value);
}

// Checks each entry, makes the component, attaches it and queues its fields. No field is read
// here, because a reference in it may name an object that comes later in the file.
void TreeReader::AddComponents(const Json& list, const std::string& path, GameObject& object) {
  if (!list.is_array())
    throw ContentError(_scope.File, path, "an array of components, got " + DescribeJson(list));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string entryPath = ChildPointer(path, i);
    JsonFieldReader entry(_scope, list[i], entryPath, "a component");
    std::string type;
    entry.Field("type", type);
    bool enabled = true;
    const bool hasEnabled = entry.Field("enabled", enabled, Optional);
    entry.Skip("fields");
    entry.Finish();

    std::unique_ptr<Component> made = Registry::CreateComponent(type);
    if (made == nullptr) {
      // Only the wording depends on this: a name from the asset table fails as well, but the
      // message says what it is.
      const char* hint = Registry::HasAsset(type) ? " (that is an asset type)" : "";
      entry.Fail(ChildPointer(entryPath, "type"),
                 fmt::format("a registered component type, got \"{}\"{}", type, hint));
    }
    // Applied before attaching, so a behaviour that starts disabled is already disabled when the
    // object receives it. Without the key the component keeps its own default; on a component that
    // isn't a behaviour the key is an error, even when it is true.
    if (hasEnabled) {
      auto* behaviour = dynamic_cast<Behaviour*>(made.get());
      if (behaviour == nullptr) {
        entry.Fail(ChildPointer(entryPath, "enabled"),
                   fmt::format("no \"enabled\" ({} is not a behaviour)", type));
      }
      behaviour->SetEnabled(enabled);
    }
    // Ownership passes to the object here, so the queue keeps only a plain pointer to the
    // component.
    Component& attached = object.AttachComponent(std::move(made));
    const auto fields = list[i].find("fields");
    _pending.push_back(PendingFields{&attached, fields == list[i].end() ? &EmptyObject() : &*fields,
                                     ChildPointer(entryPath, "fields")});
  }
}

void TreeReader::AddChildren(const Json& list, const std::string& path, const std::string& objectPath,
                             GameObject& object) {
  if (!list.is_array())
    throw ContentError(_scope.File, path, "an array of objects, got " + DescribeJson(list));
  // Each level builds its own maker, bound to the object whose children it reads, so AddNode
  // needn't know whether it is making a root or a child.
  const RootMaker makeChild = [&object](std::string name) -> GameObject& {
    return CreateChild(object.GetTransform(), std::move(name));
  };
  for (std::size_t i = 0; i < list.size(); ++i)
    AddNode(list[i], ChildPointer(path, i), objectPath, makeChild);
}

// Call once, after the last AddRoot, so that the index holds every object of the file. The queue
// isn't cleared, and a second call would read all the fields again.
void TreeReader::ReadFields() {
  for (const PendingFields& pending : _pending) {
    JsonFieldReader reader(_scope, *pending.Fields, pending.Path, Registry::DisplayName(*pending.Target));
    pending.Target->VisitFields(reader);
    reader.Finish();
  }
}

}  // namespace Engine::Content
