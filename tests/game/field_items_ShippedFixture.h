// The battlefield item tests' scene with the shipped content loaded: the shipped ladders (as their
// carriers raise them), the level's barrels, the shipped enemies and the shipped hero, placed by
// hand. Each test builds its own systems; the configuration is the shipped one.
#pragma once

#include <string>

#include "engine/content/Loader.h"
#include "engine/core/Templates.h"
#include "game/battlefield/BarrelTemplate.h"
#include "game/battlefield/LadderTemplate.h"
#include "game/enemies/EnemyTemplate.h"
#include "tests/game/field_items_Fixture.h"

namespace FieldItemsTests {

class ShippedField : public FieldItems {
 protected:
  ShippedField() {
    content.LoadAll();
    config = content.GetAsset<Data::GameConfig>("config/game");
  }
  ~ShippedField() override {
    world.Destroy();
    Engine::Templates::Clear();
  }

  // The ladder of the shipped carrier `kind`, raised against the wall at `x` as its carrier
  // leaves it.
  Entity RaisedLadder(const std::string& kind = "Ladder", float x = 0.0f) {
    Engine::GameObject& carrier = Engine::Instantiate(*Engine::Templates::Find("templates/enemies/" + kind));
    Engine::Transform* ladder = carrier.GetTransform().Find("Ladder");
    EXPECT_NE(ladder, nullptr) << kind;
    ladder->SetParent(nullptr);
    Engine::DestroyImmediate(&carrier);
    const Entity entity = world.NewEntity();
    ladder->GetGameObject().GetComponent<Enemies::LadderTemplate>()->Spawn(entity, world);
    ladder->SetPosition({x, 0.0f, -3.9f});
    ladder->SetEulerAngles({-55.0f, 0.0f, 0.0f});
    return entity;
  }
  glm::vec3 TopOf(Entity ladder) { return world.GetPool<Enemies::Ladder>().Get(ladder).End->GetPosition(); }

  // A barrel of the level's first wall, bought into its slot.
  Entity BoughtBarrel(glm::vec3 at) {
    Engine::Transform* slot =
        Engine::Templates::Find("levels/level")->GetTransform().Find("Field/Walls/Wall1/BarrelSlots/Slot0");
    EXPECT_NE(slot, nullptr);
    Engine::GameObject& copy = Engine::Instantiate(slot->GetGameObject());
    copy.GetTransform().SetPosition(at);
    copy.SetActive(true);
    const Entity entity = world.NewEntity();
    copy.GetComponent<Enemies::BarrelTemplate>()->Spawn(entity, world);
    return entity;
  }
  glm::vec3 HoldOf(Entity item) {
    Engine::Transform* hold = world.GetPool<Modules::ViewHub::OrvaneView>().Get(item).Transform->Find("Hold");
    return hold->GetPosition();
  }

  // A shipped enemy of `kind`, spawned as the wave spawner spawns it.
  Entity Enemy(const std::string& kind, glm::vec3 at) {
    Engine::GameObject& copy = Engine::Instantiate(*Engine::Templates::Find("templates/enemies/" + kind));
    copy.GetTransform().SetPosition(at);
    const Entity entity = world.NewEntity();
    copy.GetComponent<Enemies::EnemyTemplate>()->Spawn(entity, world);
    return entity;
  }
  Engine::Transform& TransformOf(Entity entity) {
    return *world.GetPool<Modules::ViewHub::OrvaneView>().Get(entity).Transform;
  }

  // The shipped hero's body, linked to an entity of its own.
  Engine::GameObject& TheHero(glm::vec3 at) {
    Engine::GameObject& hero = Engine::Instantiate(*Engine::Templates::Find("templates/hero"));
    hero.GetTransform().SetPosition(at);
    world.GetPool<Hero::Player>().Add(Link(hero));
    return hero;
  }

  Engine::Content::Loader content{std::string(LF_SOURCE_DIR) + "/content"};
};

}  // namespace FieldItemsTests
