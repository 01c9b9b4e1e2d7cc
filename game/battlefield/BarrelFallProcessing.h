// Drops a barrel once the hero's hold on it completed (PlayerInteractedSignal): the bought count
// goes down at once, the obstacle goes and the kill box comes on; the barrel tips over the edge,
// floats down to its fall point and rolls 80 steps away from the wall, spinning, until the kill
// box goes off again at the end of the roll. The used barrel's entity stays until the next
// level's clean-up; its hold timer switched itself off, so it is used once.
#pragma once

#include "engine/core/Forward.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
}

namespace Modules::QX::Enemies {

struct Barrel;

class BarrelFallProcessing final : public Engine::Ecs::ISystem {
 public:
  // Steps of the roll, each one unit along the wall's outward axis.
  static constexpr int RollSteps = 80;
  // The model's spin while it rolls: a quarter turn every half second.
  static constexpr float SpinStepSeconds = 0.5f;

  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  void Drop(const Barrel& barrel, Engine::Transform& transform) const;

  const Data::GameConfig* _config = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _used = nullptr;  // Barrel, OrvaneView, PlayerInteractedSignal
};

}  // namespace Modules::QX::Enemies
