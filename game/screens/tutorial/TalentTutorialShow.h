// Starts the talents walk-through (position 118) on a TalentTutorialShowTag, pointing at the
// rank bar. A request made before the talents screen was ever created waits for it.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Tutorial {

class TalentTutorialShow final : public Engine::Ecs::ISystem {
 public:
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _requests = nullptr;  // TalentTutorialShowTag
  Engine::Ecs::Filter* _views = nullptr;     // TalentTutorialUIView
  Engine::Ecs::Filter* _ranks = nullptr;     // RankProgressView
};

}  // namespace Modules::QX::Tutorial
