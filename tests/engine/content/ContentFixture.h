// Shared by the content tests: a few registered types that use every kind of field, and a
// fixture that writes content files into a fresh temporary root and cleans up the process-wide
// stores (templates, registered scenes) after each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "engine/content/Loader.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace ContentTests {

// The gap between 1 and 5 is needed: the UnlistedEnumNumber row uses 3 as a number that no
// enumerator has.
enum class UnitKind { Archer = 0, Knight = 1, Catapult = 5 };

}  // namespace ContentTests

// Has to be declared before code that visits a UnitKind field, or that code would use the primary
// template.
template <>
struct Engine::EnumNames<ContentTests::UnitKind> {
  // Names and numbers must match the enumerators by hand. The unknown-name error lists them in
  // this order.
  static constexpr EnumValue Values[] = {{"Archer", 0}, {"Knight", 1}, {"Catapult", 5}};
};

namespace ContentTests {

// A plain struct nested in assets, alone as Boss and in a list as Waves. Its keys have no leading
// underscore, unlike those of the assets.
struct Wave {
  int Count = 0;
  float Delay = 0.0f;
  UnitKind Kind = UnitKind::Archer;
  void VisitFields(Engine::FieldVisitor& v) {
    // The one required field, so {} as a list element is an error.
    v.Field("Count", Count);
    v.Field("Delay", Delay, Engine::Optional);
    v.Field("Kind", Kind, Engine::Optional);
  }
};

class Marker : public Engine::CloneComponent<Marker, Engine::Behaviour> {
 public:
  // Counts over all instances, so a test can tell how many objects woke without finding them.
  static inline int AwakeCount = 0;
  void Awake() override { ++AwakeCount; }
};

// Covers the reference kinds a component can hold: an object, another component and an asset.
class Mover : public Engine::CloneComponent<Mover, Engine::Behaviour> {
 public:
  float Speed = 0.0f;
  Engine::Ref<Engine::GameObject> Target;
  Engine::Ref<Mover> Buddy;
  Engine::Ref<Engine::Asset> Config;
  void VisitFields(Engine::FieldVisitor& v) override {
    Behaviour::VisitFields(v);
    // Required, so content that adds a Mover must give at least "_speed".
    v.Field("_speed", Speed);
    v.Field("_target", Target, Engine::Optional);
    v.Field("_buddy", Buddy, Engine::Optional);
    v.Field("_config", Config, Engine::Optional);
  }
};

// Has one field of each kind the reader supports in these tests. Only _count is required, which
// keeps the other tests' files short.
class TuningConfig : public Engine::Asset {
 public:
  int Count = 0;
  bool Flag = false;
  float Speed = 0.0f;
  double Ratio = 0.0;
  std::string Title;
  glm::vec2 Size{0.0f};
  glm::vec3 Offset{0.0f};
  glm::vec4 Tint{0.0f};
  // GLM's constructor takes w first, so this is the identity rotation.
  glm::quat Facing{1.0f, 0.0f, 0.0f, 0.0f};
  UnitKind Kind = UnitKind::Archer;
  UnitKind Fallback = UnitKind::Archer;
  Wave Boss;
  std::vector<int> Levels;
  std::vector<Wave> Waves;
  Engine::Ref<TuningConfig> Next;
  Engine::Ref<Engine::GameObject> Prefab;
  Engine::Ref<Mover> PrefabMover;
  int LevelSum = -1;  // derived in OnAfterLoad, like the dictionaries of real configs

  // LevelSum is left out on purpose of the visit, since it is computed and not read.
  void VisitFields(Engine::FieldVisitor& v) override {
    Asset::VisitFields(v);
    v.Field("_count", Count);
    v.Field("_flag", Flag, Engine::Optional);
    v.Field("_speed", Speed, Engine::Optional);
    v.Field("_ratio", Ratio, Engine::Optional);
    v.Field("_title", Title, Engine::Optional);
    v.Field("_size", Size, Engine::Optional);
    v.Field("_offset", Offset, Engine::Optional);
    v.Field("_tint", Tint, Engine::Optional);
    v.Field("_facing", Facing, Engine::Optional);
    v.Field("_kind", Kind, Engine::Optional);
    v.Field("_fallback", Fallback, Engine::Optional);
    v.Field("_boss", Boss, Engine::Optional);
    v.Field("_levels", Levels, Engine::Optional);
    v.Field("_waves", Waves, Engine::Optional);
    v.Field("_next", Next, Engine::Optional);
    v.Field("_prefab", Prefab, Engine::Optional);
    v.Field("_prefabMover", PrefabMover, Engine::Optional);
  }
  // Levels 4, 5 and 6 give 15 and an empty list gives 0, so a LevelSum of -1 means this step did
  // not run.
  void OnAfterLoad() override { LevelSum = std::accumulate(Levels.begin(), Levels.end(), 0); }
};

class LabelConfig : public Engine::Asset {
 public:
  std::string Text;
  // Optional, so a label file may leave out "fields" altogether.
  void VisitFields(Engine::FieldVisitor& v) override { v.Field("_text", Text, Engine::Optional); }
};

}  // namespace ContentTests

// These are the names that content files put under "type" and "component", and that error messages
// print.
LF_TYPE_NAME(ContentTests::Marker, "Tests.Marker");
LF_TYPE_NAME(ContentTests::Mover, "Tests.Mover");
LF_TYPE_NAME(ContentTests::TuningConfig, "Tests.TuningConfig");
LF_TYPE_NAME(ContentTests::LabelConfig, "Tests.LabelConfig");

namespace ContentTests {

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `text` to `relative` under the root, making folders as needed.
  void Write(const std::string& relative, const std::string& text) const;
  // Uses forward slashes on every platform, to compare equal with ContentError::File().
  std::string FileOf(const std::string& relative) const { return (Root / relative).generic_string(); }

  // Set by SetUp, so it is valid only inside a running test.
  std::filesystem::path Root;
};

}  // namespace ContentTests
