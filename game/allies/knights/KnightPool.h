// Knights' objects are kept and made new again instead of being copied from the template at every
// throw or raise, so a steady fight makes no objects. The first take for the catapult or for
// necromancy makes ahead two objects per place it may fill: the knight holding the place and the
// body of the one before it, which still sinks for twice the disappear time after its place is
// free again. With the shipped tuning (a catapult reload and a rise longer than a body sinks) no
// more are needed; should a faster tuning need them, one more is made at a time. A knight's object goes
// back to its pool when its entity goes (death, round end, level change), through the view link.
#pragma once

#include <cstddef>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/TypeName.h"
#include "engine/ecs/Fwd.h"
#include "framework/viewhub/PooledView.h"

namespace Engine {
class GameObject;
}

namespace Modules::QX::PlayerAssistants {

class PlayerKnightTemplate;
enum class PointType : int;

// On every knight object a pool made.
class KnightBody final : public Engine::CloneComponent<KnightBody, ViewHub::PooledView> {
 public:
  KnightBody() = default;
  // A copy of a pooled object belongs to no pool.
  KnightBody(const KnightBody& other) : CloneComponent(other) {}
  KnightBody& operator=(const KnightBody&) = delete;

  bool IsFree() const { return _free; }
  // Parks the object: hidden, its tweens gone, its link to the old entity cut.
  void ReturnToPool() override;
  // Stands the object at `position` as a fresh copy of `prefab` would stand: the pose, looks,
  // bodies, animator, agent and bar of the template, and active.
  void TakeFrom(const Engine::GameObject& prefab, glm::vec3 position, glm::quat rotation);

 private:
  bool _free = false;
};

namespace KnightPool {

inline constexpr std::size_t BodiesPerPlace = 2;

// A knight object of `prefab` standing at `position`, active: a parked one made new, else a new
// copy. The first take for `source` makes BodiesPerPlace × `places` objects ahead. Null without a template object.
// `pools` is the caller's filter over KnightBodies (a filter made per take would allocate).
Engine::GameObject* Take(Engine::Ecs::World& world, Engine::Ecs::Filter& pools, const PlayerKnightTemplate& prefab,
                         PointType source, std::size_t places, glm::vec3 position, glm::quat rotation);

}  // namespace KnightPool

}  // namespace Modules::QX::PlayerAssistants

LF_TYPE_NAME(Modules::QX::PlayerAssistants::KnightBody, "Modules.QX.PlayerAssistants.KnightBody");
