// Making enemy projectiles from shot requests.
#include "game/battlefield/ProjectileSpawner.h"

#include <cassert>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/RectTransform.h"  // Slider.h reads its fill rect inline
#include "engine/ui/Slider.h"
#include "framework/ecs/TimeService.h"
#include "framework/levelspawner/Components.h"
#include "framework/states/Components.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/data/EnemyBossesConfig.h"
#include "game/data/GameConfig.h"
#include "game/enemies/Components.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/battlefield/EnemyProjectileTemplate.h"
#include "game/battlefield/HitArea.h"
#include "game/flow/Components.h"

namespace Modules::QX::Enemies {

using Engine::Ecs::Entity;
using Engine::Ecs::NullEntity;
using ViewHub::OrvaneView;

namespace {

// The marker lies flat on the ground.
constexpr glm::vec3 MarkerEuler{-90.0f, 0.0f, 0.0f};

// Linear search through the enum's name table, used only for the log lines. A value with no entry
// gives "?" so the error can still be written.
std::string_view TypeName(ProjectileType type) {
  for (const Engine::EnumValue& value : Engine::EnumNames<ProjectileType>::Values) {
    if (value.Value == static_cast<int>(type)) return value.Name;
  }
  return "?";
}

// One NaN or infinite component makes the whole point unusable. This is how Run recognises
// NoSpawnPoint: NaN is unequal even to itself, so comparing with == would never match.
bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Tweens from wherever the transform stands now. The getter and setter hold a raw pointer, so the
// link reports through a Ref whether the object still exists.
void TweenLocalPosition(Engine::Transform& transform, glm::vec3 to, float duration) {
  Engine::Transform* target = &transform;
  const Engine::Ref<Engine::GameObject> link = &transform.GetGameObject();
  Engine::Tween::Default()
      .To([target] { return target->GetLocalPosition(); }, [target](glm::vec3 p) { target->SetLocalPosition(p); },
          to, duration)
      .SetTarget(target)
      .SetLink([link] { return static_cast<bool>(link); });
}

}  // namespace

// NaN cannot be mistaken for a real position, as the origin could be.
glm::vec3 ProjectileSpawner::NoSpawnPoint() { return glm::vec3(std::numeric_limits<float>::quiet_NaN()); }

void ProjectileSpawner::Inject(Engine::Ecs::Injector& injector) {
  injector.Fill(_config);
  injector.Fill(_bossesConfig);
  injector.Fill(_time);
}

void ProjectileSpawner::Init(Engine::Ecs::Systems& systems) {
  assert(_time != nullptr && "the time service must be injected");
  _world = &systems.GetWorld();
  _shots = &_world->Filter<ShootSignal>().End();
}

// Handles each request on its own: a dropped one ends in `continue`, so the rest still fly.
// Requests are only read here and none is removed.
void ProjectileSpawner::Run(Engine::Ecs::Systems& /*systems*/) {
  if (_shots->GetEntitiesCount() == 0 || _config == nullptr) return;
  auto& shots = _world->GetPool<ShootSignal>();
  for (const Entity entity : *_shots) {
    // Taken by value, so the request stays valid while Spawn and DropBarrel add and delete
    // components.
    const ShootSignal shot = shots.Get(entity);
    const Data::EnemyProjectileConfig* config = _config->EnemyProjectileConfigs.Find(shot.ProjectileType);
    if (config == nullptr || config->ProjectilePrefab.Get() == nullptr) {
      Engine::Log::Error(fmt::format("Enemy projectile '{}' has no configuration or template: the throw is dropped",
                                     TypeName(shot.ProjectileType)));
      continue;
    }
    // Icicles start above their target, so only the other kinds need the thrower's point.
    if (shot.ProjectileType != ProjectileType::Icicle && !IsFinite(shot.ProjectileSpawn)) {
      Engine::Log::Error(fmt::format("Enemy projectile '{}' has no spawn point: the throw is dropped",
                                     TypeName(shot.ProjectileType)));
      continue;
    }
    glm::vec3 aim{0.0f};
    // No aim is not logged, unlike the content faults above: a shooter or target may simply have
    // died since the request was made.
    if (!FindAim(shot, aim)) continue;

    // A request with its own Target can outlive its thrower. The projectile then still flies, and
    // NullEntity skips the mini-boss mark and the barrel drop.
    Entity shooter = NullEntity;
    if (!_world->Unpack(shot.ShooterEntity, shooter)) shooter = NullEntity;
    Spawn(*config, StartPoint(shot, aim), aim, shooter);
    if (shooter == NullEntity) continue;
    // DropBarrel gets both components without checking, so both must be present before the call.
    if (_world->GetPool<Enemy>().Has(shooter) && _world->GetPool<BarrelEnemy>().Has(shooter)) DropBarrel(shooter);
  }
}

// An explicit point wins and needs no living shooter. Otherwise every link from shooter to target
// transform must hold, and `aim` is written only on success.
bool ProjectileSpawner::FindAim(const ShootSignal& shot, glm::vec3& aim) const {
  if (shot.Target.has_value()) {
    aim = *shot.Target;
    return true;
  }
  Entity shooter = NullEntity;
  if (!_world->Unpack(shot.ShooterEntity, shooter)) return false;
  auto& targeted = _world->GetPool<TargetedEntity>();
  if (!targeted.Has(shooter)) return false;
  const TargetedEntity& target = targeted.Get(shooter);
  Entity targetEntity = NullEntity;
  // The unpacked entity is not used further; this only tests that the target is still alive. The
  // position comes from the stored transform.
  if (!_world->Unpack(target.TargetEntity, targetEntity)) return false;
  const Engine::Transform* transform = target.Target.Get();
  if (transform == nullptr) return false;
  aim = transform->GetPosition();
  return true;
}

// An icicle is shifted at random along x and raised along y, while z stays the target's. With aim
// (2, 0, 5), range 3 and height 10 it starts at x between -1 and 5, y 10, z 5.
glm::vec3 ProjectileSpawner::StartPoint(const ShootSignal& shot, glm::vec3 aim) const {
  if (shot.ProjectileType != ProjectileType::Icicle) return shot.ProjectileSpawn;
  const float range = _bossesConfig != nullptr ? _bossesConfig->IcicleXPositionRange : 0.0f;
  const float height = _bossesConfig != nullptr ? _bossesConfig->IcicleYPosition : 0.0f;
  return {aim.x + Engine::Random::Global().Range(-range, range), aim.y + height, aim.z};
}

void ProjectileSpawner::Spawn(const Data::EnemyProjectileConfig& config, glm::vec3 start, glm::vec3 aim,
                              Entity shooter) {
  const EnemyProjectileTemplate& prefab = *config.ProjectilePrefab.Get();
  // The copy is turned to face along its line of flight, from start to aim.
  Engine::GameObject& copy = Engine::Instantiate(*prefab.GetGameObject(), start, Engine::Math::LookRotation(aim - start));
  copy.SetActive(true);
  auto* element = copy.GetComponent<EnemyProjectileTemplate>();
  assert(element != nullptr && "a template copy carries its template script");

  auto& levelTags = _world->GetPool<LevelSpawner::LevelEntityTag>();
  auto& roundTags = _world->GetPool<Flow::RemoveOnNextLevelTag>();

  // The marker leaves the projectile and lies on the ground, as an entity of the level of its own.
  HitArea* marker = element->HitQuad.Get();
  // The marker is optional; a template without one still throws its projectile.
  if (marker != nullptr) {
    Engine::Transform& transform = marker->GetGameObject()->GetTransform();
    transform.SetParent(nullptr);
    transform.SetEulerAngles(MarkerEuler);
    // The same lifted point is stored below as the projectile's TargetPosition, so the two must
    // change together.
    transform.SetPosition(aim + glm::vec3(0.0f, LandingLift, 0.0f));
    const Entity markerEntity = _world->NewEntity();
    levelTags.Add(markerEntity);
    roundTags.Add(markerEntity);
    OrvaneView& view = _world->GetPool<OrvaneView>().Add(markerEntity);
    view.EngineObject = marker->GetGameObject();
    view.Transform = &transform;
    // A flight of 1.5 s gives the marker 1.6 s.
    _world->GetPool<States::DestroyTag>().Add(markerEntity).DestroyTime = config.FlyTime + MarkerExtraLife;
  }

  const Entity entity = _world->NewEntity();
  // Must run before the Projectile is fetched below, because that Get relies on the component
  // already being on the entity.
  element->Spawn(entity, *_world);
  // GetOrAdd tolerates tags that the template's Spawn has already put on; the marker's brand-new
  // entity can use plain Add.
  levelTags.GetOrAdd(entity);
  roundTags.GetOrAdd(entity);
  Projectile& projectile = _world->GetPool<Projectile>().Get(entity);
  projectile.Config = config;
  projectile.Start = start;
  projectile.TargetPosition = aim + glm::vec3(0.0f, LandingLift, 0.0f);
  projectile.SpawnTime = _time->Time;
  if (config.CanStun) _world->GetPool<CanStunTag>().GetOrAdd(entity);
  if (marker != nullptr) marker->StartAnimation(config.FlyTime);
  // The projectile carries the mini-boss mark itself, so the mark does not depend on the shooter
  // living until the landing.
  if (shooter != NullEntity && _world->GetPool<MiniBossTag>().Has(shooter)) _world->GetPool<MiniBossTag>().GetOrAdd(entity);
}

// Changes the carrier in place, keeping its entity: bar, animation, configuration and tags are
// switched one after another. The BarrelEnemy component stays on; only its barrel object is
// hidden.
void ProjectileSpawner::DropBarrel(Entity shooter) {
  Enemy& enemy = _world->GetPool<Enemy>().Get(shooter);
  if (Engine::UI::Slider* bar = enemy.HPBar.Get()) {
    if (Engine::GameObject* object = bar->GetGameObject()) {
      // Local zero is the origin of the bar's parent.
      TweenLocalPosition(object->GetTransform(), glm::vec3(0.0f), HPBarResetTime);
    }
  }
  if (EnemyAnimations* animations = enemy.Animations.Get()) {
    animations->OnLadderHold(false);
    animations->ReturnToRun();
  }
  enemy.Config = _config->GetEnemyConfig(Data::EnemyTypes::Simple);
  if (Engine::GameObject* barrel = _world->GetPool<BarrelEnemy>().Get(shooter).Barrel.Get()) barrel->SetActive(false);
  _world->GetPool<SimpleEnemyTag>().GetOrAdd(shooter);
  _world->GetPool<MeleeEnemyTag>().GetOrAdd(shooter);
  // Without ShooterEnemy the entity drops out of every filter that asks for it.
  _world->GetPool<ShooterEnemy>().Del(shooter);
}

}  // namespace Modules::QX::Enemies
