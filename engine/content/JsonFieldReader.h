// Reads an object's serialised fields from a JSON object: the FieldVisitor of content. Every
// fault throws ContentError with the file, the JSON pointer of the value and what was expected.
// Keys that no field claimed are faults too (they are almost always typos), checked by
// Finish() for the outer object and by EndStruct() for nested ones.
//
// JSON forms: bool as true/false; int as an integer; float/double as any number; string; vec2,
// vec3, vec4 (colours too) as arrays of 2, 3, 4 numbers; quat as [x, y, z] Euler degrees or
// [x, y, z, w]; enums as a value's name or number; structs as objects; lists as arrays;
// references as null or {"asset": PATH} / {"template": KEY} / {"object": PATH}, the last two
// optionally with "component": TYPE.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Catalog.h"
#include "engine/content/JsonPointer.h"
#include "engine/content/ObjectIndex.h"
#include "engine/core/Fields.h"

namespace Engine::Content {

// What a reader reports faults against and what its references can reach.
struct ReadScope {
  std::string File;                   // as shown in messages
  const Catalog* Known = nullptr;     // assets and templates
  const ObjectIndex* Tree = nullptr;  // the objects of the file being read; none in asset files
};

class JsonFieldReader final : public FieldVisitor {
 public:
  // `owner` names what the object describes in messages, e.g. a component's type name.
  JsonFieldReader(const ReadScope& scope, const Json& object, std::string path, std::string owner);

  bool Value(std::string_view name, bool& v, int flags) override;
  bool Value(std::string_view name, int& v, int flags) override;
  bool Value(std::string_view name, float& v, int flags) override;
  bool Value(std::string_view name, double& v, int flags) override;
  bool Value(std::string_view name, std::string& v, int flags) override;
  bool Value(std::string_view name, glm::vec2& v, int flags) override;
  bool Value(std::string_view name, glm::vec3& v, int flags) override;
  bool Value(std::string_view name, glm::vec4& v, int flags) override;
  bool Value(std::string_view name, glm::quat& v, int flags) override;
  bool Enum(std::string_view name, int& v, const EnumValue* values, std::size_t count, int flags) override;
  bool Reference(std::string_view name, RefBase& ref, const RefTarget& target, int flags) override;
  bool BeginStruct(std::string_view name, int flags) override;
  void EndStruct() override;
  bool BeginList(std::string_view name, std::size_t& count, int flags) override;
  void EndList() override;

  // Marks a key of the outer object as read elsewhere (so Finish does not call it unknown).
  void Skip(std::string_view key);
  // Faults any key of the outer object that no field claimed.
  void Finish() const;

  // The JSON pointer of the outer object.
  const std::string& Path() const { return _levels.front().Path; }
  // The JSON pointer of the object or list being read now.
  const std::string& CurrentPath() const { return _levels.back().Path; }
  // Throws the ContentError for `path` of this reader's file.
  [[noreturn]] void Fail(std::string path, std::string expected) const;

 private:
  struct Level {
    Level(const Json* node, std::string path, std::string owner)
        : Node(node), Path(std::move(path)), Owner(std::move(owner)) {}
    const Json* Node;
    std::string Path;
    std::string Owner;
    std::size_t Next = 0;           // arrays: the element visited next
    std::vector<std::string> Seen;  // objects: every field name asked for, present or not
  };

  // The value of the next field (or list element), or nullptr when an optional one is absent.
  const Json* Enter(std::string_view name, int flags, std::string& path);
  void Numbers(const Json& node, const std::string& path, float* out, std::size_t count) const;
  template <glm::length_t N>
  bool Vector(std::string_view name, glm::vec<N, float>& v, int flags);
  Object* ResolveReference(const Json& node, const std::string& path, const RefTarget& target) const;
  void CheckKnownKeys(const Level& level) const;

  const ReadScope& _scope;
  std::vector<Level> _levels;
};

}  // namespace Engine::Content
