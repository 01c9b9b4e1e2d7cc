// Slot table of live objects: a vector of (object, generation) and a free list. Slot 0 is never
// used so that a zero ObjectId means "no object".
#include "engine/core/ObjectRegistry.h"

#include <cstdint>
#include <vector>

namespace Engine::ObjectRegistry {
namespace {

struct Slot {
  Object* Target = nullptr;
  std::uint32_t Gen = 1;
};

struct Table {
  std::vector<Slot> Slots{Slot{}};  // index 0 reserved
  std::vector<std::uint32_t> Free;
  std::size_t Live = 0;
};

// Never destroyed: objects held in static storage (template stores, tests) release their slots
// during static destruction, after any ordinary static table would already be gone.
Table& Get() {
  static Table* table = new Table();
  return *table;
}

}  // namespace

ObjectId Acquire(Object& object) {
  Table& t = Get();
  std::uint32_t index;
  if (!t.Free.empty()) {
    index = t.Free.back();
    t.Free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.Slots.size());
    t.Slots.push_back(Slot{});
  }
  Slot& slot = t.Slots[index];
  slot.Target = &object;
  ++t.Live;
  return ObjectId{index, slot.Gen};
}

void Release(ObjectId id) {
  Table& t = Get();
  if (id.Index == 0 || id.Index >= t.Slots.size()) return;
  Slot& slot = t.Slots[id.Index];
  if (slot.Gen != id.Gen || slot.Target == nullptr) return;
  slot.Target = nullptr;
  ++slot.Gen;
  if (slot.Gen == 0) slot.Gen = 1;  // keep generation 0 out of use after wrap-around
  --t.Live;
  t.Free.push_back(id.Index);
}

Object* Resolve(ObjectId id) {
  const Table& t = Get();
  if (id.Index == 0 || id.Index >= t.Slots.size()) return nullptr;
  const Slot& slot = t.Slots[id.Index];
  return slot.Gen == id.Gen ? slot.Target : nullptr;
}

std::size_t LiveCount() { return Get().Live; }

}  // namespace Engine::ObjectRegistry

namespace Engine {

Object* ResolveObject(ObjectId id) { return ObjectRegistry::Resolve(id); }

}  // namespace Engine
