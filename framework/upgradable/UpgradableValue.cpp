// Per-level tables and their text form.
#include "framework/upgradable/UpgradableValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace Modules::Upgradable {

namespace {

// How far past the end of a table of `size` entries `level` lies, counting the first level past
// it as 1.
float LevelsPast(int level, std::size_t size) { return static_cast<float>(level - static_cast<int>(size) + 1); }

template <class T>
void Erase(std::vector<T>& values, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return;
  values.erase(values.begin() + index);
}

// Rewrites the piece into the form std::from_chars expects, so "1.234,5" is read as "1234.5"
// whatever the process locale. `out` is meaningful only when this returns true.
bool ParseNumber(std::string_view piece, float& out) {
  std::string plain;
  plain.reserve(piece.size());
  for (const char c : piece) {
    if (c == '.') continue;  // a group separator
    plain.push_back(c == ',' ? '.' : c);
  }
  const char* end = plain.data() + plain.size();
  const auto [last, error] = std::from_chars(plain.data(), end, out);
  // The whole piece has to be consumed: "12abc" stops at the "a" and "1,2,3" at its second point,
  // so both are refused. The finite check is needed because std::from_chars also accepts "inf" and
  // "nan".
  return error == std::errc() && last == end && std::isfinite(out);
}

}  // namespace

std::vector<float> NumbersFromText(std::string_view text) {
  std::vector<float> numbers;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // Only trailing white space was left, so there is no further piece to parse or warn about.
    if (end == at) break;
    const std::string_view piece = text.substr(at, end - at);
    float number = 0.0f;
    if (ParseNumber(piece, number)) {
      numbers.push_back(number);
    } else {
      Engine::Log::Warning("Upgradable: \"" + std::string(piece) + "\" is not a number; it is left out");
    }
    at = end;
  }
  return numbers;
}

float UpgradableValue::Value(int level) const {
  if (_values.empty()) return 0.0f;
  // Clamped before the cast, since a negative level turned into std::size_t would become a huge
  // index.
  level = std::max(level, 0);
  if (static_cast<std::size_t>(level) < _values.size()) return _values[static_cast<std::size_t>(level)];
  // Table {10, 20} with rate 1.5 at level 3 is two levels past the end, so the result is 20 *
  // 1.5^2 = 45. A rate of 1 repeats the last entry.
  return _values.back() * std::pow(_valueIncreaseRate, LevelsPast(level, _values.size()));
}

void UpgradableValue::DeleteValue(int index) { Erase(_values, index); }

// Text and table are separate fields: visiting them does not parse the text, so the table stays as
// stored until ValuesFromString runs.
void UpgradableValue::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  visitor.Field("_values", _values, Engine::Optional);
  visitor.Field("_valueIncreaseRate", _valueIncreaseRate, Engine::Optional);
  visitor.Field("_valuesRange", _valuesRange, Engine::Optional);
}

glm::vec3 UpgradableVector::Value(int level) const {
  if (_values.empty()) return glm::vec3(0.0f);
  level = std::max(level, 0);
  if (static_cast<std::size_t>(level) < _values.size()) return _values[static_cast<std::size_t>(level)];
  // Each component grows by its own rate, so a rate of (1, 2, 1) doubles only y for each level
  // past the table.
  return OneByOneMultiplication(_values.back(), VectorPow(_valueIncreaseRate, LevelsPast(level, _values.size())));
}

void UpgradableVector::DeleteValue(int index) { Erase(_values, index); }

void UpgradableVector::ValuesFromString() {
  const std::vector<float> y = FloatsFromString(_YValuesRange);
  const std::vector<float> z = FloatsFromString(_ZValuesRange);
  const auto at = [](const std::vector<float>& list, std::size_t i) {
    return list.empty() ? 0.0f : list[std::min(i, list.size() - 1)];
  };
  _values.clear();
  // Y text "1 2 3" with Z text "5" gives (0, 1, 5), (0, 2, 5) and (0, 3, 5). Two texts without
  // numbers leave the table empty.
  const std::size_t count = std::max(y.size(), z.size());
  for (std::size_t i = 0; i < count; ++i) _values.emplace_back(0.0f, at(y, i), at(z, i));
}

glm::vec3 UpgradableVector::VectorPow(glm::vec3 vector, float degree) {
  return {std::pow(vector.x, degree), std::pow(vector.y, degree), std::pow(vector.z, degree)};
}

void UpgradableVector::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  visitor.Field("_values", _values, Engine::Optional);
  visitor.Field("_valueIncreaseRate", _valueIncreaseRate, Engine::Optional);
  visitor.Field("_YValuesRange", _YValuesRange, Engine::Optional);
  visitor.Field("_ZValuesRange", _ZValuesRange, Engine::Optional);
}

}  // namespace Modules::Upgradable
