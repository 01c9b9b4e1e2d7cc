// The ladder template: the entity template on a ladder's object (part of a ladder carrier's
// body until the carrier raises it). Spawning it makes the ladder's entity.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/TransformRef.h"
#include "framework/viewhub/ViewElement.h"

namespace Engine {
class GameObject;
}
namespace Engine::Fx {
class ParticleSystem;
}

namespace Modules::QX::Enemies {

class LadderTemplate : public Engine::CloneComponent<LadderTemplate, ViewHub::ViewElement> {
 public:
  void OnSpawn(Engine::Ecs::Entity entity, Engine::Ecs::World& world) override;

  // The parts the editor binds; for ladders built in code.
  void SetParts(const Engine::Transform* begin, const Engine::Transform* end, Engine::Fx::ParticleSystem* land,
                Engine::GameObject* progressBar, std::vector<float> yOnWallLevel);

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  Engine::Render::TransformRef _begin;
  Engine::Render::TransformRef _end;
  Engine::Ref<Engine::Fx::ParticleSystem> _land;
  Engine::Ref<Engine::GameObject> _progressBar;
  std::vector<float> _yOnWallLevel;
};

}  // namespace Modules::QX::Enemies

LF_TYPE_NAME(Modules::QX::Enemies::LadderTemplate, "Modules.QX.Enemies.LadderTemplate");
