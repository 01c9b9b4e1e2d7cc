// A dictionary that content stores as two parallel lists, "keyData" and "valueData". Reading the
// fields rebuilds the dictionary from the lists: pairs are taken while both lists have an entry
// (the surplus of the longer list is ignored) and a later duplicate key overwrites an earlier
// one. Configuration types derive their dictionaries from it:
//   struct WorldNames : Modules::Utils::OrvaneSerializedDictionary<int, std::string> {};
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Fields.h"

namespace Modules::Utils {

template <class TKey, class TValue>
class OrvaneSerializedDictionary : public std::map<TKey, TValue> {
 public:
  std::vector<TKey> keyData;
  std::vector<TValue> valueData;

  // Lists the two lists as fields. The lists are refreshed from the dictionary first (so a copy
  // that remaps references sees entries set in code), and the dictionary is rebuilt afterwards
  // from what was read.
  void VisitFields(Engine::FieldVisitor& visitor) {
    OnBeforeSerialize();
    visitor.Field("keyData", keyData, Engine::Optional);
    visitor.Field("valueData", valueData, Engine::Optional);
    OnAfterDeserialize();
  }

  // The dictionary from the lists.
  void OnAfterDeserialize() {
    this->clear();
    const std::size_t count = std::min(keyData.size(), valueData.size());
    for (std::size_t i = 0; i < count; ++i) {
      (*this)[keyData[i]] = valueData[i];
    }
  }

  // The lists from the dictionary, in its order.
  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : *this) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    const auto it = this->find(key);
    if (it == this->end()) return false;
    value = it->second;
    return true;
  }
  bool ContainsKey(const TKey& key) const { return this->contains(key); }
};

}  // namespace Modules::Utils
