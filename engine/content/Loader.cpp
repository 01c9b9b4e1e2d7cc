// The load itself, in passes: every file parsed and sorted by kind; every asset and template
// object made (so that any reference can find its target); asset fields, then OnAfterLoad;
// template fields; scenes built once on trial; and only then templates published and scenes
// registered, so that a fault leaves nothing half-registered.
#include "engine/content/Loader.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/TreeReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine::Content {

namespace {

// The loader that Assets() returns. It is not owned: LoadAll sets it after a successful load and
// the destructor clears it.
Loader* g_current = nullptr;

// Both pointers are borrowed: `File` points into the session's file list, which does not change
// after construction, and `Target` into the catalog.
struct PendingAsset {
  const ContentFile* File;
  Asset* Target;
  std::string TypeName;
};

// A template of the load, its tree made, waiting for its fields and instances.
struct PendingTemplate {
  // Filling marks a template whose instances are being worked on further up the call chain;
  // meeting it again means a cycle.
  enum Step { Waiting, Filling, Done };
  std::string Key;
  std::unique_ptr<TreeReader> Reader;
  // Mutable so that CompleteTemplate can record progress through the const references it works
  // with.
  mutable Step State = Waiting;
};

// A scene's part of its file, kept for the builder that runs at every load of the scene.
struct SceneSource {
  std::string File;
  int BuildIndex = 0;
  std::string Name;
  Json Objects = Json::array();
};

// All roots are added before any field is read, so a field under /objects/0 can refer to an object
// under /objects/2. The trial build and the real one share this function and differ only in who
// makes and owns the roots.
void BuildScene(const Catalog& known, const SceneSource& scene, const TreeReader::RootMaker& makeRoot) {
  TreeReader reader(scene.File, known);
  for (std::size_t i = 0; i < scene.Objects.size(); ++i) {
    reader.AddRoot(scene.Objects[i], ChildPointer("/objects", i), makeRoot);
  }
  reader.ReadFields();
  reader.FillInstances();
}

class LoadSession {
 public:
  explicit LoadSession(const std::filesystem::path& root) : _files(ReadContentFiles(root)) {}

  std::shared_ptr<Catalog> Run() {
    // Headers make the assets and template trees without reading their fields, so files may refer
    // to each other regardless of path order.
    for (const ContentFile& file : _files) ReadHeader(file);
    for (const PendingAsset& asset : _assets) ReadAssetFields(asset);
    // A separate loop, so that an asset's OnAfterLoad can already see the fields of the other
    // assets, not just those earlier in the order.
    for (Asset* asset : _catalog->GetAssetsInOrder()) asset->OnAfterLoad();
    // The fields of all templates are read before any instance is filled, so that a copy of a
    // template includes its field values.
    for (const auto& entry : _templates) entry.Reader->ReadFields();
    for (const auto& entry : _templates) CompleteTemplate(entry);
    for (const auto& scene : _scenes) TryScene(*scene);

    // Scene builders run after this point still find these templates, because FindTemplate goes on
    // to Engine::Templates once the catalog has handed them over.
    _catalog->PublishTemplates();
    for (const auto& scene : _scenes) Register(scene);
    Log::Info(fmt::format("Content: {} assets, {} templates, {} scenes", _assets.size(), _templates.size(),
                          _scenes.size()));
    return _catalog;
  }

 private:
  // Only "kind" is read here. The chosen Add function uses the same reader to claim the remaining
  // keys and then calls Finish, so which keys are valid depends on the kind.
  void ReadHeader(const ContentFile& file) {
    const ReadScope scope{file.Display, _catalog.get(), nullptr};
    JsonFieldReader header(scope, file.Data, "", "a content file");
    std::string kind;
    header.Field("kind", kind);
    if (kind == "asset") {
      AddAsset(file, header);
    } else if (kind == "template") {
      AddTemplate(file, header);
    } else if (kind == "scene") {
      AddScene(file, header);
    } else {
      header.Fail("/kind", fmt::format("\"asset\", \"template\" or \"scene\", got {}",
                                       DescribeJson(file.Data.at("kind"))));
    }
  }

  void AddAsset(const ContentFile& file, JsonFieldReader& header) {
    std::string type;
    header.Field("type", type);
    // The file name serves as the default; the optional read replaces it only if "name" is
    // present.
    std::string name = file.Stem;
    header.Field("name", name, Optional);
    // Claimed here so that Finish accepts the key; ReadAssetFields reads its content once all
    // files have been registered.
    header.Skip("fields");
    header.Finish();
    std::unique_ptr<Asset> made = Registry::CreateAsset(type);
    if (made == nullptr) {
      const char* hint = Registry::HasComponent(type) ? " (that is a component type)" : "";
      header.Fail("/type", fmt::format("a registered asset type, got \"{}\"{}", type, hint));
    }
    made->SetName(std::move(name));
    Asset& added = _catalog->AddAsset(file.Key, std::move(made));
    _assets.push_back(PendingAsset{&file, &added, type});
  }

  void ReadAssetFields(const PendingAsset& asset) {
    static const Json empty = Json::object();
    const ReadScope scope{asset.File->Display, _catalog.get(), nullptr};
    const auto fields = asset.File->Data.find("fields");
    JsonFieldReader reader(scope, fields == asset.File->Data.end() ? empty : *fields, "/fields",
                           asset.TypeName);
    asset.Target->VisitFields(reader);
    reader.Finish();
  }

  void AddTemplate(const ContentFile& file, JsonFieldReader& header) {
    header.Skip("root");
    header.Finish();
    const auto root = file.Data.find("root");
    if (root == file.Data.end()) header.Fail("/root", "the required field \"root\"");
    auto reader = std::make_unique<TreeReader>(file.Display, *_catalog);
    // The catalog owns the root under the file's key, while the tree reader is kept for the later
    // field and instance passes.
    reader->AddRoot(*root, "/root", [&](std::string name) -> GameObject& {
      return _catalog->AddTemplate(file.Key, CreateDetached(std::move(name)));
    });
    // The size before the push is the index of the entry about to be added: the third template
    // gets 2. An index stays valid when the vector grows, where a pointer to an element would not.
    _templateByKey.emplace(file.Key, _templates.size());
    _templates.push_back(PendingTemplate{file.Key, std::move(reader)});
  }

  // Fills a template's instances of other templates, completing those first, so that a copy is
  // always taken of a finished tree. A template that contains itself, directly or through
  // others, cannot be finished.
  void CompleteTemplate(const PendingTemplate& entry) {
    // Reached when several templates contain the same one, or when Run comes to a template already
    // completed as part of another. Each is filled once.
    if (entry.State == PendingTemplate::Done) return;
    entry.State = PendingTemplate::Filling;
    for (const TreeReader::PendingInstance& instance : entry.Reader->Instances()) {
      // A key that is not in this map is not part of this load, so there is nothing to complete
      // first; the lookup below may still find it among the templates published earlier.
      if (const auto nested = _templateByKey.find(instance.Template); nested != _templateByKey.end()) {
        const PendingTemplate& inner = _templates[nested->second];
        // If A contains B and B contains A, A is Filling when B is entered, and B's instance of A
        // stops here. Without the test the recursion would not end.
        if (inner.State == PendingTemplate::Filling)
          entry.Reader->FailInstance(instance, fmt::format("a template that does not contain itself, got \"{}\"",
                                                           instance.Template));
        CompleteTemplate(inner);
      }
      entry.Reader->FillInstance(instance, _catalog->FindTemplate(instance.Template));
    }
    entry.State = PendingTemplate::Done;
  }

  // All checks come before the scene is recorded, so the lists hold only scenes with a valid,
  // unique index and name. The two maps keep the file name of each holder, so that a clash can
  // name the other file.
  void AddScene(const ContentFile& file, JsonFieldReader& header) {
    auto scene = std::make_shared<SceneSource>();
    scene->File = file.Display;
    header.Field("name", scene->Name);
    header.Field("buildIndex", scene->BuildIndex);
    header.Skip("objects");
    header.Finish();
    if (scene->BuildIndex < 0)
      header.Fail("/buildIndex", fmt::format("a build index of 0 or more, got {}", scene->BuildIndex));
    if (const auto taken = _sceneFileByIndex.find(scene->BuildIndex); taken != _sceneFileByIndex.end()) {
      header.Fail("/buildIndex", fmt::format("a build index that no other scene uses ({} has {})",
                                             taken->second, scene->BuildIndex));
    }
    if (const auto taken = _sceneFileByName.find(scene->Name); taken != _sceneFileByName.end()) {
      header.Fail("/name", fmt::format("a scene name that no other scene uses ({} has \"{}\")", taken->second,
                                       scene->Name));
    }
    if (const auto objects = file.Data.find("objects"); objects != file.Data.end()) {
      if (!objects->is_array()) header.Fail("/objects", "an array of objects, got " + DescribeJson(*objects));
      // Copied, because the registered builder runs long after the session and its parsed files
      // are gone. A file without "objects" keeps the empty array and builds an empty scene.
      scene->Objects = *objects;
    }
    _sceneFileByIndex.emplace(scene->BuildIndex, file.Display);
    _sceneFileByName.emplace(scene->Name, file.Display);
    _scenes.push_back(std::move(scene));
  }

  // Builds the scene into detached objects that are thrown away: every fault a real load of the
  // scene could meet shows now.
  void TryScene(const SceneSource& scene) const {
    // Holds the roots until the build has ended, since later steps still work on them. Growing the
    // vector moves the owning pointers and not the objects, so references returned earlier stay
    // valid.
    std::vector<std::unique_ptr<GameObject>> roots;
    BuildScene(*_catalog, scene, [&roots](std::string name) -> GameObject& {
      roots.push_back(CreateDetached(std::move(name)));
      return *roots.back();
    });
  }

  void Register(const std::shared_ptr<const SceneSource>& scene) const {
    std::shared_ptr<const Catalog> known = _catalog;
    // The builder holds shared ownership of the catalog and the scene source, so it can still run
    // after the session, or even the Loader, has been destroyed.
    SceneManager::RegisterScene(scene->BuildIndex, scene->Name, [known, scene](Scene& target) {
      BuildScene(*known, *scene,
                 [&target](std::string name) -> GameObject& { return target.CreateRoot(std::move(name)); });
    });
  }

  std::vector<ContentFile> _files;
  std::shared_ptr<Catalog> _catalog = std::make_shared<Catalog>();
  std::vector<PendingAsset> _assets;
  std::vector<PendingTemplate> _templates;
  std::map<std::string, std::size_t, std::less<>> _templateByKey;
  std::vector<std::shared_ptr<const SceneSource>> _scenes;
  std::map<int, std::string> _sceneFileByIndex;
  std::map<std::string, std::string, std::less<>> _sceneFileByName;
};

}  // namespace

// Starts with an empty catalog so that FindAsset has one to ask before the first load.
Loader::Loader(std::filesystem::path root) : _root(std::move(root)), _catalog(std::make_shared<Catalog>()) {}

Loader::~Loader() {
  // Clears the pointer only if it is this loader's own, so destroying an older loader leaves a
  // newer one current.
  if (g_current == this) g_current = nullptr;
}

void Loader::LoadAll() {
  // If the session throws, the lines below do not run: this loader keeps its previous catalog, and
  // the current loader stays as it was.
  LoadSession session(_root);
  _catalog = session.Run();
  g_current = this;
}

Asset* Loader::FindAsset(std::string_view path) const { return _catalog->FindAsset(path); }

// Always throws. With root "content", the path "sounds/jump" is reported as
// content/sounds/jump.json. A null `found` concerns the whole file, and an asset of the wrong type
// points at /type.
void Loader::FailAsset(std::string_view path, const Asset* found, std::string expectedType) const {
  const std::string file = (_root / (std::string{path} + ".json")).generic_string();
  if (found == nullptr)
    throw ContentError(file, "", fmt::format("an asset of type {} at \"{}\"", expectedType, path));
  throw ContentError(file, "/type",
                     fmt::format("an asset of type {}, got {}", expectedType, Registry::DisplayName(*found)));
}

// Throws instead of returning null, so callers need no check. The reference is good only as long
// as that Loader lives.
Loader& Assets() {
  if (g_current == nullptr) throw std::logic_error("no content is loaded: Loader::LoadAll has not succeeded");
  return *g_current;
}

}  // namespace Engine::Content
