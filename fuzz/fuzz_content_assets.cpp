// Every content reader: the input is one asset document as a content file holds it,
// {"type": ..., "fields": {...}}, read as the game's loader reads assets (fields, then the
// after-load step). A type that is not a registered asset type is replaced by one picked from
// the input's bytes, so that every registered type gets fuzzed even without a seed of its own.
// Broken content must end in a ContentError; anything else (a crash, a hang, another exception,
// memory without bound) is a fault.
//
// References reach a catalog of the shipped assets and templates (objects made, fields unread),
// so that {"asset": ...} and {"template": ...} resolve as they do in the game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session/EngineSetup.h"
#include "engine/content/Catalog.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Registration.h"

namespace {

namespace Content = Engine::Content;

Content::Catalog* g_known = nullptr;
std::vector<std::string>* g_types = nullptr;

void LoadShippedCatalog(const std::filesystem::path& root) {
  g_known = new Content::Catalog();
  for (const Content::ContentFile& file : Content::ReadContentFiles(root)) {
    const std::string kind = file.Data.value("kind", "");
    if (kind == "asset") {
      if (auto asset = Content::Registry::CreateAsset(file.Data.value("type", ""))) {
        g_known->AddAsset(file.Key, std::move(asset));
      }
    } else if (kind == "template") {
      g_known->AddTemplate(file.Key, Engine::CreateDetached(file.Stem));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  Modules::QX::RegisterGameTypes();
  g_types = new std::vector<std::string>(Content::Registry::AssetTypeNames());
  Lanternfold::SetContentRoot(LF_CONTENT_DIR);
  LoadShippedCatalog(LF_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return 0;

  std::string type;
  if (const auto found = document.find("type"); found != document.end() && found->is_string()) {
    type = found->get<std::string>();
  }
  if (!Content::Registry::HasAsset(type)) {
    std::size_t pick = size;
    for (std::size_t i = 0; i < size; ++i) pick = pick * 31 + data[i];
    type = (*g_types)[pick % g_types->size()];
  }
  std::unique_ptr<Engine::Asset> asset = Content::Registry::CreateAsset(type);
  static const nlohmann::json empty = nlohmann::json::object();
  const auto fields = document.find("fields");
  const Content::ReadScope scope{"fuzz/asset.json", g_known, nullptr};
  try {
    Content::JsonFieldReader reader(scope, fields == document.end() ? empty : *fields, "/fields", type);
    asset->VisitFields(reader);
    reader.Finish();
    asset->OnAfterLoad();
  } catch (const Content::ContentError&) {
    // Refused with a message: the expected end of broken content.
  }
  return 0;
}
