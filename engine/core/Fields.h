// Serialised fields. A type lists its fields once in VisitFields(FieldVisitor&); the content
// reader fills them from JSON, and template instantiation walks them to redirect references
// into the copied tree. Field names are the JSON keys.
//
//   void VisitFields(Engine::FieldVisitor& v) override {
//     Base::VisitFields(v);
//     v.Field("_targetFPS", _targetFPS, Engine::Optional);   // keeps its default when absent
//     v.Field("_components", _components);                   // std::vector<Ref<ViewComponent>>
//   }
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"

namespace Engine {

class Object;

enum FieldFlags { Required = 0, Optional = 1 };

// Names an enumeration's values for content (JSON may give the name or the number).
struct EnumValue {
  std::string_view Name;
  int Value;
};
template <class E>
struct EnumNames;  // specialise: static constexpr EnumValue Values[] = {{"Archer", 0}, ...};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Values; };

// What a reference field may point to, so readers can check what they resolve.
struct RefTarget {
  // Whether the object is acceptable for this field (dynamic_cast on the field's type).
  bool (*Accepts)(const Object*);
  std::string_view Expected;  // a readable name of the expected type, for error messages
};

template <class T>
RefTarget RefTargetFor() {
  return RefTarget{[](const Object* o) { return o == nullptr || dynamic_cast<const T*>(o) != nullptr; },
                   std::string_view{typeid(T).name()}};
}

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  // Primitive handlers; return false when the field is absent (the value is then unchanged).
  virtual bool Value(std::string_view name, bool& v, int flags) = 0;
  virtual bool Value(std::string_view name, int& v, int flags) = 0;
  virtual bool Value(std::string_view name, float& v, int flags) = 0;
  virtual bool Value(std::string_view name, double& v, int flags) = 0;
  virtual bool Value(std::string_view name, std::string& v, int flags) = 0;
  virtual bool Value(std::string_view name, glm::vec2& v, int flags) = 0;
  virtual bool Value(std::string_view name, glm::vec3& v, int flags) = 0;
  virtual bool Value(std::string_view name, glm::vec4& v, int flags) = 0;  // colours too
  virtual bool Value(std::string_view name, glm::quat& v, int flags) = 0;
  virtual bool Enum(std::string_view name, int& v, const EnumValue* values, std::size_t count, int flags) = 0;
  virtual bool Reference(std::string_view name, RefBase& ref, const RefTarget& target, int flags) = 0;

  // Structs and lists: Begin returns false when absent (then End is not called). BeginList
  // returns the element count the list must have; elements are visited with empty names.
  virtual bool BeginStruct(std::string_view name, int flags) = 0;
  virtual void EndStruct() = 0;
  virtual bool BeginList(std::string_view name, std::size_t& count, int flags) = 0;
  virtual void EndList() = 0;

  template <class T>
  bool Field(std::string_view name, T& value, int flags = Required);
};

template <class T>
concept VisitableStruct = requires(T& t, FieldVisitor& v) { t.VisitFields(v); } &&
                          !std::derived_from<T, Object>;

template <class T>
bool FieldVisitor::Field(std::string_view name, T& value, int flags) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>) {
    return Value(name, value, flags);
  } else if constexpr (NamedEnum<T>) {
    int raw = static_cast<int>(value);
    const bool present = Enum(name, raw, EnumNames<T>::Values, std::size(EnumNames<T>::Values), flags);
    if (present) value = static_cast<T>(raw);
    return present;
  } else if constexpr (std::is_enum_v<T>) {
    int raw = static_cast<int>(value);
    const bool present = Value(name, raw, flags);
    if (present) value = static_cast<T>(raw);
    return present;
  } else if constexpr (std::derived_from<T, RefBase>) {
    using Target = std::remove_pointer_t<decltype(value.Get())>;
    return Reference(name, value, RefTargetFor<Target>(), flags);
  } else if constexpr (VisitableStruct<T>) {
    if (!BeginStruct(name, flags)) return false;
    value.VisitFields(*this);
    EndStruct();
    return true;
  } else if constexpr (requires { typename T::value_type; value.resize(0); }) {
    std::size_t count = value.size();
    if (!BeginList(name, count, flags)) return false;
    value.resize(count);
    for (auto& element : value) Field(std::string_view{}, element, Required);
    EndList();
    return true;
  } else {
    static_assert(sizeof(T) == 0, "type has no field mapping");
    return false;
  }
}

}  // namespace Engine
