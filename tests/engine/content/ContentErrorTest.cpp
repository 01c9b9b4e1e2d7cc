// Broken content stops the load with one ContentError naming the file, the JSON pointer and
// what was expected; nothing of a failed load stays registered. One table row per fault kind.
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "tests/engine/content/ContentFixture.h"

namespace ContentTests {
// Claims a name that Mover already holds.
class Impostor : public Engine::CloneComponent<Impostor, Engine::Behaviour> {};
}  // namespace ContentTests

// Only RegistryRefusesTwoTypesUnderOneName registers Impostor. The fixture's SetUp leaves it out,
// so the shared name "Tests.Mover" means Mover in the other tests.
LF_TYPE_NAME(ContentTests::Impostor, "Tests.Mover");

namespace ContentTests {
namespace {

using Engine::Content::ContentError;
using Engine::Content::Loader;

// One row of the fault table. The test writes Text to File beside the valid base content, loads
// everything, and compares the error with File, Path and Expected.
struct BrokenCase {
  // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
  // letters, digits and underscores.
  const char* Name;
  // Relative to the temporary root. Choose a path other than the three base files, because Write
  // would replace their text.
  const char* File;
  const char* Text;
  // JSON pointer compared in full, with list positions counted from 0: "/fields/_waves/1/Count" is
  // the Count of the second wave.
  const char* Path;
  const char* Expected;  // a part of ContentError::Expected()
};

// GoogleTest finds this by argument lookup and prints the row's name on failure instead of the
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) { return out << c.Name; }

// Glues string literals together, so the argument must itself be a literal holding at least one
// member, because the text before it ends in a comma. ASSET(R"("_kind": 3)") gives fields
// {"_count": 1, "_kind": 3}. The required _count is already filled in, which leaves the row's own
// fault as the only one.
#define ASSET(fields) \
  R"({"kind": "asset", "type": "Tests.TuningConfig", "fields": {"_count": 1, )" fields "}}"
// The argument is the rest of the root object's members and again must not be empty. The root is
// named Hero, which is why object references in these rows start with "Hero".
#define HERO(root) R"({"kind": "template", "root": {"name": "Hero", )" root "}}"

// Where the pointer lands depends on the fault. A missing field is named by the key it should have
// had, an unknown key by itself, and a mistyped value by its own place, down to the list element.
// A reference whose target does not exist points at the "asset", "template" or "object" key inside
// it, while a target of the wrong type points at the whole field. IntegerOutOfRange uses
// 3000000000 because it exceeds 2147483647, the largest 32-bit int.
const BrokenCase BrokenCases[] = {
    {"UnreadableJson", "config/x.json", R"({"kind": "asset", )", "", "valid JSON"},
    {"FileNotAnObject", "config/x.json", "[1, 2]", "", "an object, got an array of 2"},
    {"UnknownKind", "config/x.json", R"({"kind": "prefab"})", "/kind", R"("asset", "template" or "scene")"},
    {"UnknownFileKey", "config/x.json", R"({"kind": "asset", "type": "Tests.LabelConfig", "feilds": {}})",
     "/feilds", R"(not "feilds")"},
    {"UnknownAssetType", "config/x.json", R"({"kind": "asset", "type": "Tests.Nope"})", "/type",
     R"(a registered asset type, got "Tests.Nope")"},
    {"ComponentTypeAsAsset", "config/x.json", R"({"kind": "asset", "type": "Tests.Mover"})", "/type",
     "that is a component type"},
    {"MissingRequiredField", "config/x.json", R"({"kind": "asset", "type": "Tests.TuningConfig"})",
     "/fields/_count", R"(the required field "_count")"},
    {"MistypedField", "config/x.json",
     R"({"kind": "asset", "type": "Tests.TuningConfig", "fields": {"_count": "three"}})", "/fields/_count",
     R"(an integer, got the string "three")"},
    {"FractionForInteger", "config/x.json",
     R"({"kind": "asset", "type": "Tests.TuningConfig", "fields": {"_count": 2.5}})", "/fields/_count",
     "an integer, got the number 2.5"},
    {"IntegerOutOfRange", "config/x.json", ASSET(R"("_levels": [3000000000])"), "/fields/_levels/0",
     "an integer, got the number 3000000000"},
    {"ShortVector", "config/x.json", ASSET(R"("_offset": [1, 2])"), "/fields/_offset",
     "an array of 3 numbers"},
    {"VectorElementMistyped", "config/x.json", ASSET(R"("_offset": [1, "a", 2])"), "/fields/_offset/1",
     "a number"},
    {"UnknownEnumName", "config/x.json", ASSET(R"("_kind": "Wizard")"), "/fields/_kind",
     R"(one of Archer (0), Knight (1), Catapult (5), got the string "Wizard")"},
    {"UnlistedEnumNumber", "config/x.json", ASSET(R"("_kind": 3)"), "/fields/_kind", "got the number 3"},
    {"UnknownFieldKey", "config/x.json", ASSET(R"("_cuont": 2)"), "/fields/_cuont", R"(not "_cuont")"},
    {"UnknownStructKey", "config/x.json", ASSET(R"("_boss": {"Count": 1, "Dealy": 2})"),
     "/fields/_boss/Dealy", R"(not "Dealy")"},
    {"ListElementMistyped", "config/x.json", ASSET(R"("_levels": [1, 2, "x"])"), "/fields/_levels/2",
     "an integer"},
    {"ListStructMissingField", "config/x.json", ASSET(R"("_waves": [{"Count": 1}, {}])"),
     "/fields/_waves/1/Count", R"(the required field "Count")"},
    {"ReferenceNotAnObject", "config/x.json", ASSET(R"("_next": "config/base")"), "/fields/_next",
     "a reference"},
    {"ReferenceTwoTargets", "config/x.json",
     ASSET(R"("_next": {"asset": "config/base", "template": "templates/base"})"), "/fields/_next",
     "exactly one of"},
    {"DanglingAsset", "config/x.json", ASSET(R"("_next": {"asset": "config/missing"})"),
     "/fields/_next/asset", R"(an asset at "config/missing")"},
    {"DanglingTemplate", "config/x.json", ASSET(R"("_prefab": {"template": "templates/missing"})"),
     "/fields/_prefab/template", R"(a template "templates/missing")"},
    {"WronglyTypedAsset", "config/x.json", ASSET(R"("_prefab": {"asset": "config/base"})"), "/fields/_prefab",
     R"(a reference to Engine::GameObject, got Tests.TuningConfig "base")"},
    {"ObjectReferenceInAsset", "config/x.json", ASSET(R"("_prefab": {"object": "Base"})"),
     "/fields/_prefab/object", "an asset file holds no objects"},
    {"TemplateWithoutRoot", "templates/hero.json", R"({"kind": "template"})", "/root",
     R"(the required field "root")"},
    {"UnknownComponentType", "templates/hero.json", HERO(R"("components": [{"type": "Tests.Nope"}])"),
     "/root/components/0/type", R"(a registered component type, got "Tests.Nope")"},
    {"MissingComponentField", "templates/hero.json",
     HERO(R"("components": [{"type": "Tests.Marker"}, {"type": "Tests.Mover"}])"),
     "/root/components/1/fields/_speed", R"(the required field "_speed")"},
    {"UnknownComponentField", "templates/hero.json",
     HERO(R"("components": [{"type": "Tests.Mover", "fields": {"_speed": 1, "_sped": 2}}])"),
     "/root/components/0/fields/_sped", R"(a field of Tests.Mover)"},
    {"UnknownObjectKey", "templates/hero.json", HERO(R"("children": [{"name": "Child", "colour": "red"}])"),
     "/root/children/0/colour", R"(not "colour")"},
    {"LayerOutOfRange", "templates/hero.json", HERO(R"("layer": 40)"), "/root/layer",
     "a layer in 0..31, got 40"},
    {"DanglingObject", "templates/hero.json",
     HERO(
         R"("components": [{"type": "Tests.Mover", "fields": {"_speed": 1, "_target": {"object": "Hero/Missing"}}}])"),
     "/root/components/0/fields/_target/object", R"(an object at "Hero/Missing")"},
    {"WronglyTypedObject", "templates/hero.json",
     HERO(R"("children": [{"name": "Child", "components": [{"type": "Tests.Marker"}]}],
       "components": [{"type": "Tests.Mover", "fields": {"_speed": 1, "_buddy": {"object": "Hero/Child"}}}])"),
     "/root/components/0/fields/_buddy", R"(a reference to Tests.Mover, got Engine::GameObject "Child")"},
    {"MissingComponentOnObject", "templates/hero.json",
     HERO(R"("children": [{"name": "Child"}], "components": [{"type": "Tests.Mover", "fields": {"_speed": 1,
       "_buddy": {"object": "Hero/Child", "component": "Tests.Mover"}}}])"),
     "/root/components/0/fields/_buddy/component", R"(a component Tests.Mover on "Child")"},
    {"SceneFieldCheckedAtLoad", "scenes/arena.json", R"({"kind": "scene", "name": "Arena", "buildIndex": 1,
       "objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Tests.Mover", "fields": {"_speed": "fast"}}]}]})",
     "/objects/1/components/0/fields/_speed", R"(a number, got the string "fast")"},
    {"SceneDanglingObject", "scenes/arena.json", R"({"kind": "scene", "name": "Arena", "buildIndex": 1,
       "objects": [{"name": "A", "components": [{"type": "Tests.Mover", "fields": {"_speed": 1,
       "_target": {"object": "B"}}}]}]})",
     "/objects/0/components/0/fields/_target/object", R"(an object at "B")"},
    {"SceneWithoutBuildIndex", "scenes/arena.json", R"({"kind": "scene", "name": "Arena"})", "/buildIndex",
     R"(the required field "buildIndex")"},
    {"SceneBuildIndexTaken", "scenes/other.json", R"({"kind": "scene", "name": "Other", "buildIndex": 0})",
     "/buildIndex", "a build index that no other scene uses"},
    {"InstanceOfNoTemplate", "templates/hero.json", HERO(R"("children": [{"name": "Pet", "template": "templates/pet"}])"),
     "/root/children/0/template", R"(a template at "templates/pet")"},
    {"InstanceWithComponents", "templates/hero.json",
     HERO(R"("children": [{"name": "Pet", "template": "templates/base", "components": []}])"),
     "/root/children/0/components", R"(not "components")"},
    {"TemplateContainingItself", "templates/hero.json",
     HERO(R"("children": [{"name": "Again", "template": "templates/hero"}])"), "/root/children/0/template",
     "a template that does not contain itself"},
};

#undef ASSET
#undef HERO

// Takes WithParamInterface and not TestWithParam, since ContentTest already derives from
// testing::Test and a second Test base would be ambiguous. SetUp and TearDown run for each row, so
// rows do not see one another's files.
class BrokenContentTest : public ContentTest, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  // Valid content that every row loads beside its broken file, so rows can refer to it.
  void WriteBase() const {
    // WronglyTypedAsset points a GameObject field at this asset. It has no "name" key, so the
    // message calls it "base" after its file.
    Write("config/base.json", R"({"kind": "asset", "type": "Tests.TuningConfig", "fields": {"_count": 1}})");
    // InstanceWithComponents needs this template to exist, so that its error is about the extra
    // "components" key and not about a missing template.
    Write("templates/base.json", R"({"kind": "template", "root": {"name": "Base",
      "components": [{"type": "Tests.Mover", "fields": {"_speed": 1}}]}})");
    // Occupies build index 0, which SceneBuildIndexTaken then claims a second time. Rows with an
    // otherwise valid scene header use index 1 to stay clear of it.
    Write("scenes/base.json", R"({"kind": "scene", "name": "Base", "buildIndex": 0})");
  }
};

// Runs once per row: write the base files and the broken one, load, check the error's parts, then
// check that the stores are empty.
TEST_P(BrokenContentTest, StopsWithFilePathAndExpectation) {
  const BrokenCase& broken = GetParam();
  WriteBase();
  Write(broken.File, broken.Text);
  // Declared outside the try block because FindAsset is asked about the failed load further down.
  Loader loader(Root);
  try {
    loader.LoadAll();
    // Without this line a load that wrongly succeeds would skip the catch block and its checks.
    // FAIL also returns, so the checks after the catch do not run in that case.
    FAIL() << "loaded without an error";
  } catch (const ContentError& error) {
    // The error carries the full path under the root with forward slashes, which is the form
    // FileOf builds.
    EXPECT_EQ(error.File(), FileOf(broken.File));
    EXPECT_EQ(error.Path(), broken.Path);
    // A fragment is enough here, so a row can leave out wording it does not test. The whole text
    // is printed when the fragment is not found.
    EXPECT_NE(error.Expected().find(broken.Expected), std::string::npos) << error.Expected();
    // The file and the pointer must also appear in what(), for callers that see only a
    // std::exception.
    const std::string message = error.what();
    EXPECT_NE(message.find(FileOf(broken.File)), std::string::npos) << message;
    EXPECT_NE(message.find(broken.Path), std::string::npos) << message;
  }
  // All or nothing: the valid part of the content is not left registered either.
  EXPECT_EQ(Engine::Templates::Find("templates/base"), nullptr);
  // The scene list is process-wide, so a count of 0 also relies on TearDown having cleared the
  // scenes of earlier tests.
  EXPECT_EQ(Engine::SceneManager::SceneCountInBuildSettings(), 0);
  // FindAsset answers null for an unknown path, whereas GetAsset would throw here.
  EXPECT_EQ(loader.FindAsset("config/base"), nullptr);
}

// Each row becomes a test of its own that can be run alone, for example
// Faults/BrokenContentTest.StopsWithFilePathAndExpectation/ShortVector.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenContentTest, ::testing::ValuesIn(BrokenCases),
                         [](const auto& row) { return std::string{row.param.Name}; });

// SetUp creates Root but not the folder below it. The Loader is built outside EXPECT_THROW, so the
// error has to come from LoadAll and not from the constructor.
TEST_F(ContentTest, MissingRootIsAContentError) {
  Loader loader(Root / "nowhere");
  EXPECT_THROW(loader.LoadAll(), ContentError);
}

// Here the load itself succeeds, and the errors come from asking for an asset afterwards.
TEST_F(ContentTest, GetAssetOfWrongOrMissingPathIsAContentError) {
  Write("config/base.json", R"({"kind": "asset", "type": "Tests.TuningConfig", "fields": {"_count": 1}})");
  Loader loader(Root);
  loader.LoadAll();
  try {
    // The path is right but the type is not: the error names the file that holds the asset, and
    // both types by their registered names.
    loader.GetAsset<LabelConfig>("config/base");
    FAIL();
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), FileOf("config/base.json"));
    EXPECT_EQ(error.Expected(), "an asset of type Tests.LabelConfig, got Tests.TuningConfig");
  }
  try {
    // No such file was written, so the error's file name has to be formed from the requested path
    // plus ".json".
    loader.GetAsset<TuningConfig>("config/missing");
    FAIL();
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), FileOf("config/missing.json"));
  }
}

// Registration is process-wide and SetUp repeats it before each test, so registering the same type
// twice has to be accepted. Only a different type under a taken name is refused.
TEST_F(ContentTest, RegistryRefusesTwoTypesUnderOneName) {
  Engine::Content::Registry::RegisterComponent<Mover>();  // again: harmless
  // A name clash is reported as std::logic_error, unlike the faults in content files, which are
  // reported as ContentError.
  EXPECT_THROW(Engine::Content::Registry::RegisterComponent<Impostor>(), std::logic_error);
  // The refused registration must leave the first one in place. Impostor does not derive from
  // Mover, so the cast would give null if it had taken over the name.
  EXPECT_NE(dynamic_cast<Mover*>(Engine::Content::Registry::CreateComponent("Tests.Mover").get()), nullptr);
}

}  // namespace
}  // namespace ContentTests
