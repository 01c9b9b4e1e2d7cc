// Mapping global level indexes onto the additive level scenes.
#include "framework/levelspawner/AdditiveSceneModeSpawnConfig.h"

#include <algorithm>

namespace Modules::LevelSpawner {

// Sizes the shuffle to the entries from _shuffleStartId on: 5 names with start 2 give a shuffle
// over 3 ids. Calling it again builds a new shuffle, which takes up the position stored under
// SaveKey.
void AdditiveSceneModeSpawnConfig::Init() {
  const auto n = static_cast<int>(SceneNames.size());
  // A start that is negative or leaves nothing to shuffle falls back to 0, so the whole list
  // repeats.
  if (n - _shuffleStartId <= 0 || _shuffleStartId < 0) _shuffleStartId = 0;
  randomIDShuffle = std::make_unique<Data::RandomIDShuffle>(SaveKey, n - _shuffleStartId);
}

std::string AdditiveSceneModeSpawnConfig::GetWithShuffle(int id) {
  if (randomIDShuffle == nullptr) Init();
  // With 5 names and start 2, id 3 is entry 3 directly; id 7 asks the shuffle for position 5, gets
  // 0 to 2 and lands on entries 2 to 4.
  const int entry =
      Data::EntryWithShuffle(id, static_cast<int>(SceneNames.size()), _shuffleStartId, *randomIDShuffle);
  return entry >= 0 ? SceneNames[static_cast<std::size_t>(entry)] : std::string{};
}

std::string AdditiveSceneModeSpawnConfig::ToConfigString() const {
  std::string text;
  for (const std::string& name : SceneNames) {
    text += name;
    text += ';';
  }
  return text;
}

void AdditiveSceneModeSpawnConfig::ApplyConfigFromString(std::string_view from) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  std::vector<std::string> names;
  std::size_t start = 0;
  // A missing last ";" makes end the text size, so start then passes it and the loop stops.
  while (start <= from.size()) {
    const std::size_t end = std::min(from.find(';', start), from.size());
    std::string_view piece = from.substr(start, end - start);
    const std::size_t first = piece.find_first_not_of(kSpace);
    if (first != std::string_view::npos) {
      piece = piece.substr(first, piece.find_last_not_of(kSpace) - first + 1);
      names.emplace_back(piece);
    }
    start = end + 1;
  }
  if (!names.empty()) SceneNames = std::move(names);
}

void AdditiveSceneModeSpawnConfig::VisitFields(Engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  visitor.Field("SwitchMode", SwitchMode, Engine::Optional);
  visitor.Field("_shuffleStartId", _shuffleStartId, Engine::Optional);
  visitor.Field("SceneNames", SceneNames);
}

std::string_view AdditiveSceneModeSpawnConfig::GetTypeName() const {
  return Engine::TypeName<AdditiveSceneModeSpawnConfig>();
}

}  // namespace Modules::LevelSpawner
