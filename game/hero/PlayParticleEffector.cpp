// Taking, placing and playing hit effects.
#include "game/hero/PlayParticleEffector.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/hero/PoolParticleTemplate.h"
#include "game/hero/PoolParticlesPrefabs.h"

namespace Modules::QX::Hero {

namespace {

using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;
using ViewHub::OrvaneView;

// Serves each PlayParticleSignal with one effect: Take picks a parked entity of the right kind or
// has Create build one, Place sets its pose, and Run then plays its particle system. Each kind has
// its own filter in _pools, built here from the kind's tag and InPoolTag.
template <class KindTag>
Engine::Ecs::Filter* PoolOf(Engine::Ecs::World& world) {
  return &world.Filter<OrvaneView, KindTag, InPoolTag>().End();
}

// Guards the index into _pools, since a signal could carry a number outside the enum.
bool IsKind(ParticleType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < PlayParticleEffector::KindCount;
}

}  // namespace

void PlayParticleEffector::Init(Engine::Ecs::Systems& systems) {
  _world = &systems.GetWorld();
  _signals = &_world->Filter<PlayParticleSignal>().End();
  // The order must follow the ParticleType values, because Take uses the value as the index: Frost
  // is 2, so its filter stands third.
  _pools = {PoolOf<HitParticleTag>(*_world), PoolOf<ExplosionParticleTag>(*_world),
            PoolOf<FrostParticleTag>(*_world), PoolOf<AcidParticleTag>(*_world),
            PoolOf<LightningParticleTag>(*_world)};
}

void PlayParticleEffector::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_signals->GetEntitiesCount() == 0) return;
  auto& signals = _world->GetPool<PlayParticleSignal>();
  auto& views = _world->GetPool<OrvaneView>();
  auto& particles = _world->GetPool<Particle>();
  for (const Entity signalEntity : *_signals) {
    // A copy, so that spawning a new effect below cannot disturb the signal being read.
    const PlayParticleSignal signal = signals.Get(signalEntity);
    // May be null when the signal names no place; the effect is then put at the world origin.
    const Engine::Transform* point = signal.TempParent.Get();
    const Entity effect = Take(signal.ParticleType, point);
    if (effect == NullEntity || !views.Has(effect)) continue;
    Engine::Transform* transform = views.Get(effect).Transform;
    if (transform == nullptr) continue;
    // Placed before it plays, so the effect starts at the hit and not where it was parked.
    Place(signal.ParticleType, *transform, point);
    if (particles.Has(effect)) {
      if (Engine::Fx::ParticleSystem* system = particles.Get(effect).ParticleSystem.Get()) system->DetachAndPlay();
    }
  }
}

Entity PlayParticleEffector::Take(ParticleType type, const Engine::Transform* point) {
  if (!IsKind(type)) return NullEntity;
  Engine::Ecs::Filter& pool = *_pools[static_cast<std::size_t>(type)];
  if (pool.GetEntitiesCount() > 0) {
    const Entity parked = pool.At(0);
    if (_world->IsEntityAlive(parked)) {
      // Taking the tag off removes the effect from its pool, so two signals of one kind in the
      // same run get different effects.
      _world->GetPool<InPoolTag>().Del(parked);
      return parked;
    }
  }
  return Create(type, point);
}

Entity PlayParticleEffector::Create(ParticleType type, const Engine::Transform* point) {
  PoolParticleTemplate* prefab = _particlesPrefabs != nullptr ? _particlesPrefabs->Find(type) : nullptr;
  // A kind without a prefab yields the null entity, and Run passes over that signal.
  if (prefab == nullptr) return NullEntity;
  Engine::GameObject& copy = Engine::Instantiate(*prefab->GetGameObject());
  // Made on the point, it takes the template's rotation and scale within the point's frame.
  if (point != nullptr) {
    Engine::Transform& transform = copy.GetTransform();
    // The point's rotation is applied on top of the template's own, as if the copy were its child,
    // though no parent is set here.
    transform.SetRotation(point->GetRotation() * transform.GetLocalRotation());
    // Scales multiply per axis: a point at scale 2 and a template at 0.5 give 1. This happens at
    // creation alone; Place leaves the scale as it is.
    transform.SetLocalScale(point->GetLossyScale() * transform.GetLocalScale());
  }
  auto* element = copy.GetComponent<PoolParticleTemplate>();
  if (element == nullptr) return NullEntity;
  const Entity entity = _world->NewEntity();
  element->Spawn(entity, *_world);
  return entity;
}

void PlayParticleEffector::Place(ParticleType type, Engine::Transform& effect, const Engine::Transform* point) {
  const glm::vec3 at = point != nullptr ? point->GetPosition() : glm::vec3(0.0f);
  const glm::quat frame = point != nullptr ? point->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // The rise is along the world's vertical, not the point's own up axis, so a tilted target still
  // has the effect straight above it.
  const glm::vec3 up(0.0f, HitRise, 0.0f);
  switch (type) {
    case ParticleType::Hit:
      effect.SetRotation(frame);
      effect.SetPosition(at + up);
      break;
    case ParticleType::Frost:
      // The tilt stands on the right of the product, so it turns about the point's own X axis
      // rather than the world's.
      effect.SetRotation(frame * Engine::Math::Euler({FrostTilt, 0.0f, 0.0f}));
      effect.SetPosition(at + up);
      break;
    default:
      // The other kinds keep the rotation they have and stand on the point itself.
      effect.SetPosition(at);
      break;
  }
}

}  // namespace Modules::QX::Hero
