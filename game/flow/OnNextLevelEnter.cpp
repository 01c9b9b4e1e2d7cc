// Lobby or play at once, and the level's load or in-place restart.
#include "game/flow/OnNextLevelEnter.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "framework/levelspawner/Components.h"
#include "framework/playerlevel/ProgressionInfo.h"
#include "framework/states/Components.h"
#include "framework/uicore/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/allies/Components.h"
#include "game/allies/knights/KnightPoints.h"
#include "game/flow/Components.h"
#include "game/flow/SDKWrapper.h"
#include "game/hero/Components.h"
#include "game/screens/ScreenRequests.h"

namespace Modules::QX::Flow {

namespace PlayerPrefs = Engine::Prefs::PlayerPrefs;

// Works in two phases that may lie frames apart: entering the state asks for a level, and the
// spawned signal then decides between lobby and play. The filters built here are the only link
// between the phases, as no progress is kept in members.
void OnNextLevelEnter::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _levelSpawned = &_world->Filter<LevelSpawner::LevelSpawnedSignal>().End();
  _nextLevel = &_world->Filter<States::NextLevelState>().End();
  _entered = &_world->Filter<States::NextLevelState, States::StateEnter>().End();
  _skipTTS = &_world->Filter<SkipTTSTag>().End();
  _loadedLevel = &_world->Filter<LevelSpawner::AddressableLevelAsset, LevelSpawner::AssetSpawnedTag>().End();
  _towers = &_world->Filter<PlayerAssistants::Archer, ViewHub::OrvaneView>().End();
}

void OnNextLevelEnter::Run(Engine::Ecs::Systems& /*systems*/) {
  // A spawned level counts only while NextLevelState exists, but StateEnter is not required, so a
  // load that ends several frames after the entry is still handled.
  if (_levelSpawned->GetEntitiesCount() > 0 && _nextLevel->GetEntitiesCount() > 0) OnLevelStands();
  if (_entered->GetEntitiesCount() > 0) OnEnter();
}

void OnNextLevelEnter::OnLevelStands() {
  // Must be read before the key is written below. Only the key's presence counts, not its value.
  const bool firstStart = !PlayerPrefs::HasKey(SAVE_KEY);
  // A world's first level always opens the lobby, skip request or not.
  const bool skipRequested = _skipTTS->GetEntitiesCount() > 0 && PlayerLevel::ProgressionInfo::GetWave() != 1;
  if (firstStart || skipRequested) {
    _world->GetPool<ShowBarrelShopTag>().Add(_world->NewEntity());
    // On the first start this creates the key, so the next run of the game finds it; on a
    // requested skip it merely writes the same 1 again.
    PlayerPrefs::SetInt(SAVE_KEY, 1);
    PlayerPrefs::Save();
  } else {
    OpenLobby();
  }
  // Requests are used up in both branches. With the key stored, a request at wave 1 still opens
  // the lobby and is dropped here, so it cannot skip the lobby of wave 2.
  auto& skipTags = _world->GetPool<SkipTTSTag>();
  for (const Engine::Ecs::Entity entity : *_skipTTS) skipTags.Del(entity);
}

void OnNextLevelEnter::OpenLobby() {
  Screens::RequestScreen(*_world, Screens::Layers::MainLayer, Screens::MainScreens::TTS);
  Screens::RequestScreen(*_world, Screens::Layers::PanelLayer, Screens::PanelLayer::Panel);
  // Both tags sit on one entity, so deleting that entity rather than a single tag ends both.
  const Engine::Ecs::Entity marker = _world->NewEntity();
  _world->GetPool<ShownTTSTag>().Add(marker);
  _world->GetPool<Hero::ResetPlayerTag>().Add(marker);
  Engine::Render::RenderSettings::SetFog(true);
  // The towers stand out of the way of the lobby's view.
  for (const Engine::Ecs::Entity tower : *_towers)
    if (Engine::GameObject* object = _world->GetPool<ViewHub::OrvaneView>().Get(tower).EngineObject.Get())
      object->SetActive(false);
  PlayerAssistants::ReleaseKnights(*_world, PlayerAssistants::KnightRelease::DestroyNow);
}

void OnNextLevelEnter::OnEnter() {
  // A level that already stands gets a restart tag without any level ID; only the spawn request
  // reads CurrentLevel, so the progress must be up to date before this state is entered.
  if (_loadedLevel->GetEntitiesCount() > 0) {
    _world->GetPool<NextLevelStartTag>().Add(_world->NewEntity());
  } else {
    _world->GetPool<LevelSpawner::SpawnLevelSignal>().Add(_world->NewEntity()).LevelID =
        PlayerLevel::ProgressionInfo::CurrentLevel;
  }
  Screens::HideLayer(*_world, Screens::Layers::MainLayer);
  _world->GetPool<UICore::UIUpdate>().Add(_world->NewEntity());
  SDKWrapper::ShowInterstitial(InterstitialPlacement);
  // PauseGameProcessing applies signals in the order they were made, so a pause posted later in
  // the same frame would win over this resume.
  _world->GetPool<SetPauseSignal>().Add(_world->NewEntity()).SetPause = false;
}

}  // namespace Modules::QX::Flow
