// The collider as behaviours see it, and the contact record that collision callbacks carry.
// The physics world behind them comes with the physics module; until then a collider is a
// behaviour with a trigger flag.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {

class Collider : public Behaviour {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

 private:
  bool _isTrigger = false;
};

struct Collision {
  Engine::Collider* Collider = nullptr;
  Engine::GameObject* GameObject = nullptr;
  Engine::Transform* Transform = nullptr;
  glm::vec3 Point{0.0f};
  glm::vec3 Normal{0.0f};
};

}  // namespace Engine
