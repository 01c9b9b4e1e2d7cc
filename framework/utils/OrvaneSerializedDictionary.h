// A dictionary that content stores as two parallel lists, "keyData" and "valueData". Reading the
// fields rebuilds the dictionary from the lists: pairs are taken while both lists have an entry
// (the surplus of the longer list is ignored) and a later duplicate key overwrites an earlier
// one's value in the earlier one's place. Configuration types derive their dictionaries from it:
//   struct WorldNames : Modules::Utils::OrvaneSerializedDictionary<int, std::string> {};
//
// Enumeration follows the order in which keys were first added, which for content is the order of
// its lists: rosters, ties between equal prices and draws walk the entries as the content lists
// them, not sorted by key. Entries live in a list (references and iterators stay valid as others
// are added or erased) with a key index beside it, so lookups stay logarithmic.
#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

namespace Modules::Utils {

template <class TKey, class TValue>
class OrvaneSerializedDictionary {
 public:
  using key_type = TKey;
  using mapped_type = TValue;
  using value_type = std::pair<const TKey, TValue>;
  using size_type = std::size_t;

 private:
  using Entries = std::list<value_type>;

 public:
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  std::vector<TKey> keyData;
  std::vector<TValue> valueData;

  OrvaneSerializedDictionary() = default;
  OrvaneSerializedDictionary(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) (*this)[entry.first] = entry.second;
  }
  OrvaneSerializedDictionary(const OrvaneSerializedDictionary& other)
      : keyData(other.keyData), valueData(other.valueData) {
    CopyEntries(other);
  }
  OrvaneSerializedDictionary(OrvaneSerializedDictionary&& other) noexcept = default;
  OrvaneSerializedDictionary& operator=(const OrvaneSerializedDictionary& other) {
    if (this == &other) return *this;
    keyData = other.keyData;
    valueData = other.valueData;
    clear();
    CopyEntries(other);
    return *this;
  }
  OrvaneSerializedDictionary& operator=(OrvaneSerializedDictionary&& other) noexcept = default;
  ~OrvaneSerializedDictionary() = default;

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
    clear();
    const std::size_t count = std::min(keyData.size(), valueData.size());
    for (std::size_t i = 0; i < count; ++i) {
      (*this)[keyData[i]] = valueData[i];
    }
  }

  // The lists from the dictionary, in its order.
  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : _entries) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    const auto it = find(key);
    if (it == end()) return false;
    value = it->second;
    return true;
  }
  bool ContainsKey(const TKey& key) const { return contains(key); }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_type size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  iterator find(const TKey& key) {
    const auto it = _index.find(key);
    return it == _index.end() ? _entries.end() : it->second;
  }
  const_iterator find(const TKey& key) const {
    const auto it = _index.find(key);
    return it == _index.end() ? _entries.cend() : const_iterator(it->second);
  }
  bool contains(const TKey& key) const { return _index.contains(key); }
  size_type count(const TKey& key) const { return _index.count(key); }

  TValue& at(const TKey& key) {
    const auto it = _index.find(key);
    if (it == _index.end()) throw std::out_of_range("OrvaneSerializedDictionary::at");
    return it->second->second;
  }
  const TValue& at(const TKey& key) const {
    const auto it = _index.find(key);
    if (it == _index.end()) throw std::out_of_range("OrvaneSerializedDictionary::at");
    return it->second->second;
  }

  // A new key goes to the end; an existing one keeps its place.
  TValue& operator[](const TKey& key) {
    if (const auto it = _index.find(key); it != _index.end()) return it->second->second;
    _entries.emplace_back(key, TValue{});
    const iterator added = std::prev(_entries.end());
    _index.emplace(key, added);
    return added->second;
  }
  std::pair<iterator, bool> emplace(const TKey& key, TValue value) {
    if (const auto it = _index.find(key); it != _index.end()) return {it->second, false};
    _entries.emplace_back(key, std::move(value));
    const iterator added = std::prev(_entries.end());
    _index.emplace(key, added);
    return {added, true};
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }
  std::pair<iterator, bool> insert_or_assign(const TKey& key, TValue value) {
    if (const auto it = _index.find(key); it != _index.end()) {
      it->second->second = std::move(value);
      return {it->second, false};
    }
    return emplace(key, std::move(value));
  }

  size_type erase(const TKey& key) {
    const auto it = _index.find(key);
    if (it == _index.end()) return 0;
    _entries.erase(it->second);
    _index.erase(it);
    return 1;
  }
  iterator erase(const_iterator position) {
    _index.erase(position->first);
    return _entries.erase(position);
  }
  void clear() {
    _entries.clear();
    _index.clear();
  }

  // Equal when both hold the same entries in the same order.
  friend bool operator==(const OrvaneSerializedDictionary& a, const OrvaneSerializedDictionary& b) {
    return a._entries == b._entries;
  }

 private:
  void CopyEntries(const OrvaneSerializedDictionary& other) {
    for (const value_type& entry : other._entries) emplace(entry.first, entry.second);
  }

  Entries _entries;
  std::map<TKey, iterator> _index;
};

}  // namespace Modules::Utils
