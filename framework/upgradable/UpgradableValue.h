// Tuning by level, as configuration assets: a number (UpgradableValue) or a three-component
// vector (UpgradableVector) per level, each level past the table growing from the last entry by
// a rate per level. The tables can be typed in as text, with "," before the decimals and "."
// between groups of thousands, as the designers' spreadsheets write numbers.
//
// An empty table reads as 0 at every level, and a negative level as level 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::Upgradable {

// The numbers of `text`, split at white space. A piece that does not read as a number is left
// out, with a warning naming it.
std::vector<float> NumbersFromText(std::string_view text);

class UpgradableValue : public Engine::Asset {
 public:
  float Value(int level) const;
  void AddValue(float value) { _values.push_back(value); }
  // An index outside the table does nothing.
  void DeleteValue(int index);
  // The table becomes the numbers of the text field.
  void ValuesFromString() { _values = NumbersFromText(_valuesRange); }

  const std::vector<float>& Values() const { return _values; }
  float ValueIncreaseRate() const { return _valueIncreaseRate; }
  void SetValueIncreaseRate(float rate) { _valueIncreaseRate = rate; }
  void SetValuesRange(std::string text) { _valuesRange = std::move(text); }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<float> _values;
  float _valueIncreaseRate = 1.0f;
  std::string _valuesRange;
};

class UpgradableVector : public Engine::Asset {
 public:
  glm::vec3 Value(int level) const;
  void AddValue(glm::vec3 value) { _values.push_back(value); }
  void DeleteValue(int index);
  static std::vector<float> FloatsFromString(std::string_view input) { return NumbersFromText(input); }
  // Vectors (0, y, z) from the two text fields, the shorter list repeating its last number; an
  // empty list gives 0 in its component.
  void ValuesFromString();
  static glm::vec3 VectorPow(glm::vec3 vector, float degree);
  static glm::vec3 OneByOneMultiplication(glm::vec3 a, glm::vec3 b) { return a * b; }

  const std::vector<glm::vec3>& Values() const { return _values; }
  glm::vec3 ValueIncreaseRate() const { return _valueIncreaseRate; }
  void SetValueIncreaseRate(glm::vec3 rate) { _valueIncreaseRate = rate; }
  void SetRanges(std::string y, std::string z) {
    _YValuesRange = std::move(y);
    _ZValuesRange = std::move(z);
  }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  std::vector<glm::vec3> _values;
  glm::vec3 _valueIncreaseRate{1.0f};
  std::string _YValuesRange;
  std::string _ZValuesRange;
};

}  // namespace Modules::Upgradable

LF_TYPE_NAME(Modules::Upgradable::UpgradableValue, "Modules.Upgradable.UpgradableValue");
LF_TYPE_NAME(Modules::Upgradable::UpgradableVector, "Modules.Upgradable.UpgradableVector");
