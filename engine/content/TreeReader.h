// Builds the object trees of one file (a template's root, a scene's roots) from JSON in two
// passes: first every object and component of the file, then every component's fields. So a
// reference may name any object of the file, before or after its own in the file.
//
// Object node: {"name", "active", "tag", "layer", "position", "rotation" (Euler degrees),
// "scale", "components": [{"type", "enabled", "fields"}], "children": [nodes]}; only "name"
// is required. A template instance node {"name", "template": KEY, and any of "active", "tag",
// "layer", "position", "rotation", "scale"} is a copy of that template's tree with those
// overrides; its inside cannot be named by this file's references. The copy is made once the
// template is complete (FillInstance), so instances come last.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Catalog.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/ObjectIndex.h"

namespace Engine::Content {

class TreeReader {
 public:
  // Makes a root object by name: detached for templates, in a scene for scene builds.
  using RootMaker = std::function<GameObject&(std::string name)>;

  TreeReader(std::string file, const Catalog& known);
  TreeReader(const TreeReader&) = delete;
  TreeReader& operator=(const TreeReader&) = delete;

  // First pass: the object at `path` of the file, its components (fields not yet read) and its
  // subtree. The JSON must outlive ReadFields().
  GameObject& AddRoot(const Json& node, const std::string& path, const RootMaker& make);
  // Second pass: every component's fields, in file order.
  void ReadFields();

  // A template instance of the file, waiting for its template.
  struct PendingInstance {
    GameObject* Target;
    std::string Template;
    const Json* Node;
    std::string Path;
  };
  const std::vector<PendingInstance>& Instances() const { return _instances; }
  // Third pass, per instance: the template's tree copied in. `source` is null when no template
  // of that key exists, which is a dangling reference.
  void FillInstance(const PendingInstance& instance, const GameObject* source) const;
  // Every instance filled from `known`'s templates (a scene's, once all templates are complete).
  void FillInstances() const;
  [[noreturn]] void FailInstance(const PendingInstance& instance, std::string expected) const;

 private:
  struct PendingFields {
    Component* Target;
    const Json* Fields;
    std::string Path;
  };

  GameObject& AddNode(const Json& node, const std::string& path, const std::string& parentObjectPath,
                      const RootMaker& make);
  GameObject& AddInstance(const Json& node, const std::string& path, const std::string& parentObjectPath,
                          const RootMaker& make);
  void ReadHeader(JsonFieldReader& header, GameObject& object) const;
  void AddComponents(const Json& list, const std::string& path, GameObject& object);
  void AddChildren(const Json& list, const std::string& path, const std::string& objectPath,
                   GameObject& object);

  ReadScope _scope;
  ObjectIndex _index;
  std::vector<PendingFields> _pending;
  std::vector<PendingInstance> _instances;
};

}  // namespace Engine::Content
