// Lays the level's ice puddles at each start of play: the last round's puddles are cleared
// (their places freed) and as many as the level asks for (AdditionalSpawn.NumberOfIcePuddle)
// are put on free places of the level's spawner, drawn at random. Named like the spawner's
// component, hence a namespace of its own.
#pragma once

#include "engine/ecs/Fwd.h"
#include "engine/ecs/ISystem.h"

namespace Modules::QX::Data {
class GameConfig;
class LevelsConfig;
}  // namespace Modules::QX::Data

namespace Modules::QX::Enemies {
struct IcePuddleSpawner;
}

namespace Modules::QX::Enemies::Systems {

class IcePuddleSpawner final : public Engine::Ecs::ISystem {
 public:
  void Inject(Engine::Ecs::Injector& injector) override;
  void Init(Engine::Ecs::Systems& systems) override;
  void Run(Engine::Ecs::Systems& systems) override;

 private:
  int PuddlesWanted() const;
  // Gives every puddle still standing back its place in `spawner` and destroys it.
  void Clear(Enemies::IcePuddleSpawner& spawner);
  // One puddle on a random free place of `spawner`; false when no puddle could be made.
  bool PlaceOne(Enemies::IcePuddleSpawner& spawner);

  Data::GameConfig* _config = nullptr;
  Data::LevelsConfig* _levels = nullptr;
  Engine::Ecs::World* _world = nullptr;
  Engine::Ecs::Filter* _entered = nullptr;   // GamePlayState, StateEnter
  Engine::Ecs::Filter* _spawners = nullptr;  // IcePuddleSpawner
  Engine::Ecs::Filter* _puddles = nullptr;   // IcePuddle; not DestroyTag
};

}  // namespace Modules::QX::Enemies::Systems
