// Swaps the lobby's world previews and the play scenery (position 144). When play starts from
// the lobby, the previews go far away, the scenery comes into place, the navigation surfaces are
// rebuilt and the hero stands at its start pose; when a level stands again for the lobby, the two
// swap back. A level started without the lobby keeps the scenery of the last round and the hero
// where it is. Each move shows the loading view and hides it again half a second of real time
// later, announcing that (LoadingViewHiddenSignal) and, while a new world is being opened, that
// the transition has finished (WorldTransitionFinishedTag).
//
// Where the shown set stands is read once from the level: the position of the parent of the
// Prairies scenery.
#pragma once

#include <glm/glm.hpp>

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::LevelSpawner {
class LevelLoadingView;
}
namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Flow {

class WorldTransitionProcessing final : public Engine::Ecs::ISystem {
 public:
  static constexpr glm::vec3 PreviewYOffset{0.0f, 0.6f, 0.0f};
  static constexpr glm::vec3 OutOffset{300.0f, 0.0f, 0.0f};
  static constexpr float HideLoadingViewDelay = 0.5f;  // real seconds after a move

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  bool IsPreviewActive() const { return _isPreviewActive; }

 private:
  void InitZeroPosition();
  void StartPlay();
  void ShowLobby();
  // Moves every object of `filter`'s views: in, to the shown set's place plus `offset`; out,
  // far to the side.
  void Move(Engine::Ecs::Filter& filter, bool in, glm::vec3 offset);
  void ScheduleLoadingViewHide();
  void PlaceHeroes();

  Data::GameConfig* _config = nullptr;
  LevelSpawner::LevelLoadingView* _loadingView = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _visuals = nullptr;       // LevelVisuals, OrvaneView
  Engine::Ecs::Filter* _previews = nullptr;      // LevelsPreview, OrvaneView
  Engine::Ecs::Filter* _playEntered = nullptr;   // GamePlayState, StateEnter
  Engine::Ecs::Filter* _levelSpawned = nullptr;  // LevelSpawnedSignal
  Engine::Ecs::Filter* _skipTTS = nullptr;       // SkipTTSTag
  Engine::Ecs::Filter* _levels = nullptr;        // Level
  Engine::Ecs::Filter* _heroes = nullptr;        // Player, OrvaneView, NavMeshAgentRef

  glm::vec3 _zeroPosition{0.0f};
  bool _isZeroPositionInitialized = false;
  glm::vec3 _levelPreviewYOffset{0.0f};
  bool _isPreviewActive = true;
};

}  // namespace Modules::QX::Flow
