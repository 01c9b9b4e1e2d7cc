// Points the play screen's danger arrows at a ladder raised out of sight: for a ladder spawned
// this frame whose renderer is not on screen, a ladder at or right of the hero shows the left
// arrow and one left of the hero the right arrow, on every danger widget. A ladder without a
// RendererRef shows no arrow.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Enemies {

class ShowLadderDangerUIProcessing final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Show(bool left);

  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _spawned = nullptr;  // Ladder, RendererRef, OrvaneView, LadderSpawnedSignal
  Engine::Ecs::Filter* _heroes = nullptr;   // Player, OrvaneView
  Engine::Ecs::Filter* _widgets = nullptr;  // LadderDangerUIView
};

}  // namespace Modules::QX::Enemies
