// The JSON FieldVisitor: one handler per field kind, each checking the JSON type before it
// touches the value, and the resolution of references against the file's tree and the catalog.
#include "engine/content/JsonFieldReader.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/content/ContentError.h"
#include "engine/content/Registry.h"
#include "engine/core/MathUtil.h"

namespace Engine::Content {

namespace {

std::string Got(const Json& node) { return ", got " + DescribeJson(node); }

// The unsigned test must come first, because is_number_integer is also true for unsigned values,
// and one above the int64 range would turn negative when read as int64. 3000000000 is refused
// here, not wrapped. A number written as 2.0 is stored as a float and is refused too.
bool FitsInt(const Json& node) {
  constexpr std::int64_t Min = std::numeric_limits<int>::min();
  constexpr std::int64_t Max = std::numeric_limits<int>::max();
  if (node.is_number_unsigned()) return node.get<std::uint64_t>() <= static_cast<std::uint64_t>(Max);
  if (!node.is_number_integer()) return false;
  const auto value = node.get<std::int64_t>();
  return value >= Min && value <= Max;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined;
}

// Lists both accepted spellings of each choice, for example "Red (0), Green (1)", since Enum takes
// a name or a number.
std::string EnumChoices(const EnumValue* values, std::size_t count) {
  std::string joined;
  for (std::size_t i = 0; i < count; ++i) {
    if (!joined.empty()) joined += ", ";
    joined += fmt::format("{} ({})", values[i].Name, values[i].Value);
  }
  return joined;
}

// What a reference points at once resolved, for the "got ..." of a type mismatch.
std::string DescribeTarget(const Object& object) {
  return fmt::format("{} \"{}\"", Registry::DisplayName(object), object.GetName());
}

// The name must match the display name exactly. With several components of one type, the first in
// the object's list is taken, and the object keeps ownership of it.
Component* FindComponentByType(const GameObject& object, std::string_view typeName) {
  for (const auto& component : object.GetComponentList()) {
    if (Registry::DisplayName(*component) == typeName) return component.get();
  }
  return nullptr;
}

// A reference to an object whose field wants a component takes the object's first component
// that fits, as dropping an object onto a component slot does in an editor.
Object* PickFromObject(GameObject& object, const RefTarget& target) {
  // The object itself is tried before its components, so a field that accepts a GameObject never
  // ends up with a component by accident.
  if (target.Accepts(&object)) return &object;
  for (const auto& component : object.GetComponentList()) {
    if (target.Accepts(component.get())) return component.get();
  }
  return &object;  // fails the type check with a message naming the object
}

}  // namespace

// The reader keeps a reference to `scope` and a pointer to `object`, so both must outlive it. The
// level pushed here stays at the front of the stack for the reader's whole life, and Path, Skip
// and Finish rely on that; the nested Begin and End calls work at the back.
JsonFieldReader::JsonFieldReader(const ReadScope& scope, const Json& object, std::string path,
                                 std::string owner)
    : _scope(scope) {
  if (!object.is_object()) Fail(path, "an object" + Got(object));
  _levels.emplace_back(&object, std::move(path), std::move(owner));
}

void JsonFieldReader::Fail(std::string path, std::string expected) const {
  throw ContentError(_scope.File, std::move(path), std::move(expected));
}

// Each handler fetches its value through here, from the innermost open level. `path` is set even
// when nullptr is returned, and the handlers then leave the caller's variable untouched, so an
// absent optional field keeps its default.
const Json* JsonFieldReader::Enter(std::string_view name, int flags, std::string& path) {
  Level& top = _levels.back();
  // Inside a list the name is ignored and elements are handed out in order, so the caller must
  // read exactly one value per element. Asking for more than the count from BeginList makes at()
  // throw the library's own exception, not a ContentError.
  if (top.Node->is_array()) {
    path = ChildPointer(top.Path, top.Next);
    return &top.Node->at(top.Next++);
  }
  // The name is recorded before the lookup, so that absent optional fields also appear in the list
  // of valid fields that CheckKnownKeys prints.
  top.Seen.emplace_back(name);
  path = ChildPointer(top.Path, name);
  const auto found = top.Node->find(std::string{name});
  if (found != top.Node->end()) return &*found;
  if ((flags & Optional) == 0) Fail(path, fmt::format("the required field \"{}\"", name));
  return nullptr;
}

bool JsonFieldReader::Value(std::string_view name, bool& v, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  if (!node->is_boolean()) Fail(path, "true or false" + Got(*node));
  v = node->get<bool>();
  return true;
}

bool JsonFieldReader::Value(std::string_view name, int& v, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  if (!FitsInt(*node)) Fail(path, "an integer" + Got(*node));
  v = node->get<int>();
  return true;
}

// Delegates to the double overload, which does the one call to Enter; a second call would skip a
// list element. `v` is written only on success, so a missing field does not send the default
// through a conversion.
bool JsonFieldReader::Value(std::string_view name, float& v, int flags) {
  double wide = v;
  if (!Value(name, wide, flags)) return false;
  v = static_cast<float>(wide);
  return true;
}

bool JsonFieldReader::Value(std::string_view name, double& v, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  // Integers count as numbers, so 3 is read as 3.0.
  if (!node->is_number()) Fail(path, "a number" + Got(*node));
  v = node->get<double>();
  return true;
}

bool JsonFieldReader::Value(std::string_view name, std::string& v, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  if (!node->is_string()) Fail(path, "a string" + Got(*node));
  v = node->get<std::string>();
  return true;
}

// The caller must have checked that `node` is an array of at least `count` elements, since
// indexing a const array does no range check. A bad element is reported at its own pointer: the
// second number of /fields/_offset fails at /fields/_offset/1.
void JsonFieldReader::Numbers(const Json& node, const std::string& path, float* out,
                              std::size_t count) const {
  for (std::size_t i = 0; i < count; ++i) {
    const Json& element = node[i];
    if (!element.is_number()) Fail(ChildPointer(path, i), "a number" + Got(element));
    out[i] = element.get<float>();
  }
}

template <glm::length_t N>
bool JsonFieldReader::Vector(std::string_view name, glm::vec<N, float>& v, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  // The length must match exactly: [1, 2] is refused for a vec3, not padded with a zero. This
  // check also meets the precondition of Numbers, which writes N floats in a row from the vector's
  // first component.
  if (!node->is_array() || node->size() != N)
    Fail(path, fmt::format("an array of {} numbers", N) + Got(*node));
  Numbers(*node, path, &v[0], N);
  return true;
}

bool JsonFieldReader::Value(std::string_view name, glm::vec2& v, int flags) { return Vector(name, v, flags); }
bool JsonFieldReader::Value(std::string_view name, glm::vec3& v, int flags) { return Vector(name, v, flags); }
bool JsonFieldReader::Value(std::string_view name, glm::vec4& v, int flags) { return Vector(name, v, flags); }

bool JsonFieldReader::Value(std::string_view name, glm::quat& v, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  // Editors show rotations as Euler angles, so three numbers are degrees; four are x, y, z, w.
  if (!node->is_array() || (node->size() != 3 && node->size() != 4)) {
    Fail(path, "an array of 3 numbers (Euler degrees) or 4 (x, y, z, w)" + Got(*node));
  }
  float n[4] = {0, 0, 0, 1};
  Numbers(*node, path, n, node->size());
  // The quaternion constructor takes w first while the file puts it last, hence n[3] in front: [0,
  // 0, 0, 1] becomes w 1 with x, y, z 0, the identity. Four numbers are used as written, with no
  // normalising. With three, n[3] is not used.
  v = node->size() == 3 ? Math::Euler(glm::vec3{n[0], n[1], n[2]}) : glm::quat{n[3], n[0], n[1], n[2]};
  return true;
}

// The result is taken from the table in both branches, so `v` can only become a listed value.
// Names are compared exactly, including case.
bool JsonFieldReader::Enum(std::string_view name, int& v, const EnumValue* values, std::size_t count,
                           int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  const auto fail = [&] { Fail(path, fmt::format("one of {}", EnumChoices(values, count)) + Got(*node)); };
  if (node->is_string()) {
    const auto& text = node->get_ref<const std::string&>();
    for (std::size_t i = 0; i < count; ++i) {
      if (values[i].Name == text) {
        v = values[i].Value;
        return true;
      }
    }
    // The helper throws, so a string never goes on to the number branch: "1" in quotes is matched
    // against names only.
    fail();
  }
  // True for signed and unsigned integers but not for 1.0, which fails below. Reading as int64
  // keeps a large number from being cut down to an int that happens to match.
  if (node->is_number_integer()) {
    for (std::size_t i = 0; i < count; ++i) {
      if (node->get<std::int64_t>() == values[i].Value) {
        v = values[i].Value;
        return true;
      }
    }
  }
  fail();
  // Not reached, because the helper above throws; it only gives the function a return value on
  // this path.
  return false;
}

bool JsonFieldReader::Reference(std::string_view name, RefBase& ref, const RefTarget& target, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  // An explicit null clears the reference, while an absent optional field leaves it as it was.
  if (node->is_null()) {
    ref.SetId({});
    return true;
  }
  if (!node->is_object()) {
    Fail(path, "a reference (null, or an object with \"asset\", \"template\" or \"object\")" + Got(*node));
  }
  const Object* resolved = ResolveReference(*node, path, target);
  // ResolveReference throws when it finds nothing, so `resolved` is not null here. This check
  // covers all the ways of naming a target, including a named component of the wrong type.
  if (!target.Accepts(resolved)) {
    Fail(path, fmt::format("a reference to {}, got {}", Registry::DisplayTypeName(target.Expected),
                           DescribeTarget(*resolved)));
  }
  // The reference stores the target's id, not its address.
  ref.SetId(resolved->GetId());
  return true;
}

Object* JsonFieldReader::ResolveReference(const Json& node, const std::string& path,
                                          const RefTarget& target) const {
  // A second reader over the reference's own object gives the same checks as any other object, so
  // a misspelt key such as "assets" is a fault. It starts from the full path, so its messages
  // still point into the whole file.
  JsonFieldReader keys(_scope, node, path, "a reference");
  std::string asset, templateKey, objectPath, component;
  const bool hasAsset = keys.Value("asset", asset, Optional);
  const bool hasTemplate = keys.Value("template", templateKey, Optional);
  const bool hasObject = keys.Value("object", objectPath, Optional);
  const bool hasComponent = keys.Value("component", component, Optional);
  keys.Finish();
  // The flags are added as 0 or 1: {} gives 0, and "asset" together with "object" gives 2, and
  // both are refused. A "component" does not count, because it only narrows a template or object.
  if (int{hasAsset} + int{hasTemplate} + int{hasObject} != 1) {
    Fail(path, "a reference with exactly one of \"asset\", \"template\" or \"object\"");
  }

  if (hasAsset) {
    if (hasComponent) Fail(ChildPointer(path, "component"), "no \"component\" beside \"asset\"");
    Asset* found = _scope.Known->FindAsset(asset);
    if (found == nullptr) {
      Fail(ChildPointer(path, "asset"),
           fmt::format("an asset at \"{}\" (a file {}.json of kind \"asset\")", asset, asset));
    }
    return found;
  }

  GameObject* object = nullptr;
  if (hasTemplate) {
    object = _scope.Known->FindTemplate(templateKey);
    if (object == nullptr)
      Fail(ChildPointer(path, "template"), fmt::format("a template \"{}\"", templateKey));
  } else {
    // Asset files are read with no tree, so this test must come before the lookup, which would
    // otherwise go through a null pointer.
    if (_scope.Tree == nullptr) {
      Fail(ChildPointer(path, "object"),
           "an \"asset\" or \"template\" reference (an asset file holds no objects)");
    }
    object = _scope.Tree->Find(objectPath);
    if (object == nullptr)
      Fail(ChildPointer(path, "object"), fmt::format("an object at \"{}\" in this file", objectPath));
  }
  // Without a component name the field's type decides which part of the object is meant; with one,
  // the name decides and the type is checked afterwards by Reference.
  if (!hasComponent) return PickFromObject(*object, target);
  Component* found = FindComponentByType(*object, component);
  if (found == nullptr) {
    Fail(ChildPointer(path, "component"),
         fmt::format("a component {} on \"{}\"", component, object->GetName()));
  }
  return found;
}

// On true, the following fields are read from the nested object until EndStruct. On false no level
// was pushed, so EndStruct must not be called: it would pop the enclosing level.
bool JsonFieldReader::BeginStruct(std::string_view name, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  if (!node->is_object()) Fail(path, "an object" + Got(*node));
  // List elements have no name, so messages call them "the list element".
  std::string owner = name.empty() ? std::string{"the list element"} : fmt::format("\"{}\"", name);
  _levels.emplace_back(node, std::move(path), std::move(owner));
  return true;
}

// The check has to run before the pop, while the level still knows which names were asked for.
void JsonFieldReader::EndStruct() {
  CheckKnownKeys(_levels.back());
  _levels.pop_back();
}

// `count` is set only on true, and only then is an EndList due. The level gets no owner text
// because lists have no keys to check, and EndList just pops.
bool JsonFieldReader::BeginList(std::string_view name, std::size_t& count, int flags) {
  std::string path;
  const Json* node = Enter(name, flags, path);
  if (node == nullptr) return false;
  if (!node->is_array()) Fail(path, "an array" + Got(*node));
  count = node->size();
  _levels.emplace_back(node, std::move(path), std::string{});
  return true;
}

void JsonFieldReader::EndList() { _levels.pop_back(); }

// This and Finish use the front level, so they concern the outer object even if a nested one is
// open.
void JsonFieldReader::Skip(std::string_view key) { _levels.front().Seen.emplace_back(key); }

void JsonFieldReader::Finish() const { CheckKnownKeys(_levels.front()); }

// Faults the first key that was never asked for. If only "_speed" was read and the file says
// "_sped", the message lists (_speed) as the known fields and names "_sped" as the stray one. It
// must run after the last field has been read, or valid keys would count as unknown.
void JsonFieldReader::CheckKnownKeys(const Level& level) const {
  for (const auto& [key, value] : level.Node->items()) {
    bool known = false;
    for (const auto& seen : level.Seen) known = known || seen == key;
    if (known) continue;
    // With nothing asked for, a list of valid fields would be empty brackets, so the message says
    // that there are no fields.
    if (level.Seen.empty())
      Fail(ChildPointer(level.Path, key), fmt::format("no fields in {}, not \"{}\"", level.Owner, key));
    Fail(ChildPointer(level.Path, key),
         fmt::format("a field of {} ({}), not \"{}\"", level.Owner, JoinNames(level.Seen), key));
  }
}

}  // namespace Engine::Content
