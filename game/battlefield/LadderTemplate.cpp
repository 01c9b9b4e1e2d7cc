// The ladder's spawn: its entity carries the ladder's parts, the level's tags, the battlefield
// item mark and, for its first frame, the spawn signal.
#include "game/battlefield/LadderTemplate.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/levelspawner/Components.h"
#include "game/enemies/Components.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

// Copies the template's bound parts into the new entity's Ladder component and adds the tags that
// other systems filter on. The base spawn runs first, then the component is filled, so systems
// work from the entity and need not reach back to the template. The parts come from the serialized
// fields or from SetParts, and either way must be in place before the spawn, since later changes
// do not reach the component.
void LadderTemplate::OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  Ladder& ladder = world.GetPool<Ladder>().GetOrAdd(entity);
  ladder.Begin = _begin;
  ladder.End = _end;
  ladder.OnLand = _land;
  ladder.ProgressBar = _progressBar;
  ladder.BarYOnWallLevel = _yOnWallLevel;
  world.GetPool<LevelSpawner::LevelEntityTag>().GetOrAdd(entity);
  world.GetPool<ActiveItemTag>().GetOrAdd(entity);
  world.GetPool<LadderSpawnedSignal>().GetOrAdd(entity);
  world.GetPool<Flow::RemoveOnNextLevelTag>().GetOrAdd(entity);
}

// Replaces all five parts at once; a null pointer leaves that part unbound.
void LadderTemplate::SetParts(const Engine::Transform* begin, const Engine::Transform* end,
                              Engine::Fx::ParticleSystem* land, Engine::GameObject* progressBar,
                              std::vector<float> yOnWallLevel) {
  _begin = begin;
  _end = end;
  _land = land;
  _progressBar = progressBar;
  // Taken by value and moved, so a caller that passes a temporary pays for no copy of the list.
  _yOnWallLevel = std::move(yOnWallLevel);
}

void LadderTemplate::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  // The two ends are stored through the object reference inside each transform reference.
  visitor.Field("_begin", _begin.ObjectRef(), Engine::Optional);
  visitor.Field("_end", _end.ObjectRef(), Engine::Optional);
  visitor.Field("_land", _land, Engine::Optional);
  visitor.Field("_progressBar", _progressBar, Engine::Optional);
  visitor.Field("_yOnWallLevel", _yOnWallLevel, Engine::Optional);
}

}  // namespace Modules::QX::Enemies
