// World selection in the lobby (position 3): each ChangeWorldSignal moves the current world one
// step along the world order (the arrows), or, made for loading, re-selects the current world so
// that the lobby follows it. Either end of the order holds, and a load signal changes nothing
// while the current world is the first of the order. A selected world is saved at once; the
// start button is enabled only for a world already reached, and the lobby's world widgets
// refresh.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Flow {

struct ChangeWorldSignal;

class ChangeWorldProcessing final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

  // The position in the world order that a signal selects, or -1 when it changes nothing.
  static int TargetIndex(const ChangeWorldSignal& signal, int currentIndex, int orderLength);

 private:
  void Select(int worldNumber);

  Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _signals = nullptr;       // ChangeWorldSignal
  Engine::Ecs::Filter* _startButtons = nullptr;  // StartLevelButtonView
  Engine::Ecs::Filter* _worldNames = nullptr;    // WorldNameView
  Engine::Ecs::Filter* _progressPanels = nullptr;  // ProgressPanel
};

}  // namespace Modules::QX::Flow
