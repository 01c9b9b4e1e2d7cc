// The scene names of the additive level scenes, mapped from the global level index like the
// address keys of LevelsCollection (always shuffled beyond the list), and how the loader treats
// the active scene while it switches them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "framework/levelspawner/Data/RandomIDShuffle.h"

namespace Modules::LevelSpawner {

enum class SceneSwitchMode { KeepMainSceneAsActive = 0, SetLevelSceneAsActive = 1 };

class AdditiveSceneModeSpawnConfig : public Engine::Asset {
 public:
  static constexpr const char* SaveKey = "levels_collection_s";

  // As LevelsCollection::Init.
  void Init();
  // An empty list gives an empty name, whose load the scene manager then reports.
  std::string GetWithShuffle(int id);
  std::string GetCurrentSceneIndex(int currentLevel) { return GetWithShuffle(currentLevel); }
  // "a;b;" for the names a and b.
  std::string ToConfigString() const;
  // Names separated by ";", trimmed, empty ones dropped; a text without any name changes nothing.
  void ApplyConfigFromString(std::string_view from);

  int GetShuffleStartId() const { return _shuffleStartId; }
  void SetShuffleStartId(int id) { _shuffleStartId = id; }
  Data::RandomIDShuffle* GetShuffle() const { return randomIDShuffle.get(); }

  void VisitFields(Engine::FieldVisitor& visitor) override;
  std::string_view GetTypeName() const override;

  SceneSwitchMode SwitchMode = SceneSwitchMode::KeepMainSceneAsActive;
  std::vector<std::string> SceneNames;

 private:
  int _shuffleStartId = 0;
  std::unique_ptr<Data::RandomIDShuffle> randomIDShuffle;
};

}  // namespace Modules::LevelSpawner

template <>
struct Engine::EnumNames<Modules::LevelSpawner::SceneSwitchMode> {
  static constexpr EnumValue Values[] = {{"KeepMainSceneAsActive", 0}, {"SetLevelSceneAsActive", 1}};
};

LF_TYPE_NAME(Modules::LevelSpawner::AdditiveSceneModeSpawnConfig, "Modules.LevelSpawner.AdditiveSceneModeSpawnConfig");
