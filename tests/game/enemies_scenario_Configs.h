// Reaches the configuration assets that a running session loaded, so that a scenario can set up
// its own levels and tuning on the real content after boot. The session keeps its loader to
// itself; the game scene's bootstrap names the root provider, and the provider names the assets
// it hands to the systems, so their references lead there.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/ecs/EcsStartup.h"
#include "game/flow/VesmoriaProvider.h"

namespace ScenarioConfigs {

// Reads nothing and writes nothing: it only notes where each reference field points. Lists keep
// their length, and values report "absent", so the visited object stays as it was.
class ReferenceCollector final : public Engine::FieldVisitor {
 public:
  std::vector<Engine::Object*> Found;

  bool Value(std::string_view, bool&, int) override { return false; }
  bool Value(std::string_view, int&, int) override { return false; }
  bool Value(std::string_view, float&, int) override { return false; }
  bool Value(std::string_view, double&, int) override { return false; }
  bool Value(std::string_view, std::string&, int) override { return false; }
  bool Value(std::string_view, glm::vec2&, int) override { return false; }
  bool Value(std::string_view, glm::vec3&, int) override { return false; }
  bool Value(std::string_view, glm::vec4&, int) override { return false; }
  bool Value(std::string_view, glm::quat&, int) override { return false; }
  bool Enum(std::string_view, int&, const Engine::EnumValue*, std::size_t, int) override { return false; }
  bool Reference(std::string_view, Engine::RefBase& ref, const Engine::RefTarget&, int) override {
    if (Engine::Object* object = ref.GetObject()) Found.push_back(object);
    return true;
  }
  bool BeginStruct(std::string_view, int) override { return true; }
  void EndStruct() override {}
  bool BeginList(std::string_view, std::size_t&, int) override { return true; }
  void EndList() override {}
};

inline Modules::Ecs::EcsStartup* FindStartup() {
  if (Engine::SceneManager::GetSceneCount() == 0) return nullptr;
  for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (auto* startup = root->GetComponent<Modules::Ecs::EcsStartup>()) return startup;
  }
  return nullptr;
}

// The asset of type T that the game's root provider hands to its systems; null before the game
// scene stands or when the provider names none.
template <class T>
T* Find() {
  Modules::Ecs::EcsStartup* startup = FindStartup();
  if (startup == nullptr) return nullptr;
  ReferenceCollector providers;
  startup->VisitFields(providers);
  for (Engine::Object* object : providers.Found) {
    auto* game = dynamic_cast<Modules::QX::Flow::VesmoriaProvider*>(object);
    if (game == nullptr) continue;
    ReferenceCollector assets;
    game->VisitFields(assets);
    for (Engine::Object* asset : assets.Found) {
      if (auto* found = dynamic_cast<T*>(asset)) return found;
    }
  }
  return nullptr;
}

}  // namespace ScenarioConfigs
