// Bought barrels into the wall's slots.
#include "game/battlefield/BarrelSlots.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/OrvaneView.h"
#include "game/battlefield/BarrelTemplate.h"
#include "game/flow/Wall.h"

namespace Modules::QX::Enemies::BarrelSlots {

namespace {

// The slot's object still shows a live entity: that entity's view is this very object, which a
// recycled entity's would not be.
bool ShowsLiveEntity(Engine::GameObject& slot, Engine::Ecs::World& world) {
  const auto* ref = slot.GetComponent<ViewHub::EntityRef>();
  if (ref == nullptr || !world.IsEntityAlive(ref->Entity)) return false;
  auto& views = world.GetPool<ViewHub::OrvaneView>();
  return views.Has(ref->Entity) && views.Get(ref->Entity).EngineObject.Get() == &slot;
}

}  // namespace

int PlaceBought(Flow::Wall& wall, Engine::Ecs::World& world, int bought) {
  int standing = 0;
  const std::size_t slots = wall.GetBarrels().size();
  for (std::size_t i = 0; i < slots; ++i) {
    Engine::GameObject* slot = wall.GetBarrels()[i].Get();
    // A template spawned this very frame is still on its (now active) object until the frame ends.
    const bool fresh = slot != nullptr && !slot->IsActiveSelf() && slot->GetComponent<BarrelTemplate>() != nullptr;
    if (fresh) continue;
    if (slot != nullptr && ShowsLiveEntity(*slot, world)) {
      ++standing;
    } else {
      wall.RenewBarrelSlot(i);
    }
  }
  int spawned = 0;
  for (std::size_t i = 0; i < slots && standing < bought; ++i) {
    Engine::GameObject* slot = wall.GetBarrels()[i].Get();
    auto* barrel = slot != nullptr && !slot->IsActiveSelf() ? slot->GetComponent<BarrelTemplate>() : nullptr;
    if (barrel == nullptr) continue;
    slot->SetActive(true);
    barrel->Spawn(world.NewEntity(), world);
    ++standing;
    ++spawned;
  }
  return spawned;
}

}  // namespace Modules::QX::Enemies::BarrelSlots
