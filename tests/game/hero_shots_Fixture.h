// Shared by the shot-modifier tests: the hero fixture's engine and shipped arrow, with the
// shipped upgrade and ally tuning read from their content files for every test (so a test may
// change a value without touching the next one), upgrade levels set through the run state, and
// small builders for the hero, enemies and the hits that the physics step would report.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/content/Loader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "framework/states/TimedDestructorSystem.h"
#include "game/data/PlayerAssistantsConfig.h"
#include "game/data/UsefulConst.h"
#include "game/hero/BulletHittedProcessing.h"
#include "game/hero/BulletSpawner.h"
#include "game/hero/shots/Components.h"
#include "tests/game/hero_bullet_Fixture.h"

namespace ShotTests {

using namespace HeroTests;
namespace Enemies = Modules::QX::Enemies;
using Data::PlayerUpgradeType;

inline constexpr float HeroDamage = 10.0f;
inline constexpr float EnemyHP = 100.0f;

class ShotFixture : public HeroFixture {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lf-shots-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _tuningRoot = pattern;
    fs::create_directories(_tuningRoot / "config");
    fs::create_directories(_tuningRoot / "templates");
    // The upgrade tables name the burning ring's template and the allies' tuning their
    // projectiles', so they come along with them.
    for (const char* file : {"config/player_bonuses.json", "config/player_assistants.json",
                             "templates/fire_ring.json"}) {
      fs::copy_file(fs::path(LF_SOURCE_DIR) / "content" / file, _tuningRoot / file);
    }
    fs::copy(fs::path(LF_SOURCE_DIR) / "content/templates/allies", _tuningRoot / "templates/allies");
    // The knight and the catapult among them name their animators and the knight its dead look.
    fs::create_directories(_tuningRoot / "anim");
    fs::create_directories(_tuningRoot / "materials");
    for (const char* file : {"anim/knight.json", "anim/catapult.json", "materials/knight_dead.json"})
      fs::copy_file(fs::path(LF_SOURCE_DIR) / "content" / file, _tuningRoot / file);
    _tuning = std::make_unique<Engine::Content::Loader>(_tuningRoot);
    _tuning->LoadAll();
    config.PlayerConfigs[Data::PlayerSkinType::Archer].Damage = HeroDamage;
  }
  void TearDown() override {
    _tuning.reset();
    fs::remove_all(_tuningRoot);
  }

  Data::PlayerBonusesConfig& Bonuses() { return _tuning->GetAsset<Data::PlayerBonusesConfig>("config/player_bonuses"); }
  Data::PlayerAssistantsConfig& Assistants() {
    return _tuning->GetAsset<Data::PlayerAssistantsConfig>("config/player_assistants");
  }

  // The systems under test, in the order given, with the shipped tuning.
  template <class... Systems>
  void BuildShots() {
    (group.Add<Systems>(), ...);
    FinishBuild();
  }
  // Injects and starts the group once its systems are in.
  void FinishBuild() {
    group.Inject(&config).Inject(&Bonuses()).Inject(&upgrades).Inject(&Assistants()).Inject(&time);
    group.Init();
    endFrame.DelHere<Hero::ShotSignal>()
        .DelHere<Hero::HittedSignal>()
        .DelHere<Hero::BulletHittedEnemySignal>()
        .DelHere<Hero::PlayParticleSignal>()
        .DelHere<Hero::LastHittedSignal>()
        .DelHere<Hero::SpawnFireRingSignal>()
        .DelHere<Modules::QX::Flow::DestroySignal>();
    endFrame.Init();
  }

  void SetLevel(PlayerUpgradeType type, int level) { upgrades.BonusLevels[type] = level; }

  // The hero at `position`, facing +z (so its right is +x).
  Entity MakeHero(glm::vec3 position, float hp = 100.0f) {
    const Entity hero = world.NewEntity();
    world.GetPool<Hero::Player>().Add(hero).CurrentHP = hp;
    Engine::GameObject& object = MakeObject("Hero", position);
    auto& view = world.GetPool<Modules::ViewHub::OrvaneView>().Add(hero);
    view.EngineObject = &object;
    view.Transform = &object.GetTransform();
    return hero;
  }
  // A targetable enemy with full health (or `hp` of EnemyHP).
  Entity MakeFoe(glm::vec3 position, float hp = EnemyHP) {
    const Entity enemy = MakeEnemy(position);
    Enemies::Enemy& data = world.GetPool<Enemies::Enemy>().Get(enemy);
    data.Config.HP = EnemyHP;
    data.CurrentHP = hp;
    world.GetPool<Enemies::PlayerCanTargetTag>().Add(enemy);
    return enemy;
  }
  // A body the physics queries find on the enemy layer.
  void GiveBody(Entity enemy) {
    Engine::GameObject* object = world.GetPool<Modules::ViewHub::OrvaneView>().Get(enemy).EngineObject.Get();
    object->SetLayer(Engine::Physics::NameToLayer(Data::UsefulConst::EnemyLayerName));
    object->AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
  }

  // A parked hero arrow from the shipped template, standing at `at` and facing +z.
  Entity MakeArrow(glm::vec3 at) {
    Engine::GameObject& copy = Engine::Instantiate(*ArrowTemplate()->GetGameObject(), at, glm::quat(1, 0, 0, 0));
    const Entity bullet = world.NewEntity();
    copy.GetComponent<Hero::BulletTemplate>()->Spawn(bullet, world);
    return bullet;
  }
  // What the arrow's trigger reports when it strikes `enemy`.
  Entity Strike(Entity bullet, Entity enemy, float customDamage = 0.0f) {
    const Entity signal = world.NewEntity();
    Hero::BulletHittedEnemySignal& hit = world.GetPool<Hero::BulletHittedEnemySignal>().Add(signal);
    hit.Enemy = world.PackEntityWithWorld(enemy);
    hit.Bullet = world.PackEntityWithWorld(bullet);
    hit.IsShowDamage = true;
    hit.CustomDamage = customDamage;
    world.GetPool<Hero::LastHittedSignal>().GetOrAdd(bullet).Hitted = hit.Enemy;
    world.GetPool<Hero::HittedSignal>().GetOrAdd(bullet);
    return signal;
  }

  float Damage(Entity enemy) {
    auto& hits = world.GetPool<Hero::HittedSignal>();
    return hits.Has(enemy) ? hits.Get(enemy).Damage : 0.0f;
  }
  float HP(Entity enemy) { return world.GetPool<Enemies::Enemy>().Get(enemy).CurrentHP; }
  glm::vec3 PositionOf(Entity entity) {
    return world.GetPool<Modules::ViewHub::OrvaneView>().Get(entity).Transform->GetPosition();
  }

 private:
  fs::path _tuningRoot;
  std::unique_ptr<Engine::Content::Loader> _tuning;
};

}  // namespace ShotTests
