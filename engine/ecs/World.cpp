// Entity lifetimes, pool and filter registration, and tear-down.
#include "engine/ecs/World.h"

#include <algorithm>
#include <climits>

namespace Engine::Ecs {

namespace {

// Worlds that have been constructed and not yet deleted. A handful at most; main thread only.
std::vector<const World*>& LiveWorlds() {
  static std::vector<const World*> worlds;
  return worlds;
}

}  // namespace

World::World() { LiveWorlds().push_back(this); }

World::~World() {
  Destroy();
  auto& worlds = LiveWorlds();
  worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

bool World::Exists(const World* world) {
  const auto& worlds = LiveWorlds();
  return world != nullptr && std::find(worlds.begin(), worlds.end(), world) != worlds.end();
}

Entity World::NewEntity() {
  assert(_alive && "the world has been destroyed");
  Entity e;
  if (_freeEntities.empty()) {
    e = static_cast<Entity>(_entities.size());
    _entities.emplace_back();
  } else {
    e = _freeEntities.back();
    _freeEntities.pop_back();
  }
  _entities[static_cast<std::size_t>(e)].ComponentsCount = 0;
  return e;
}

void World::DelEntity(Entity e) {
  if (!IsEntityAlive(e)) {
    return;
  }
  const int gen = GetEntityGen(e);
  const auto same = [this, e, gen] { return IsEntityAlive(e) && GetEntityGen(e) == gen; };
  // The last removal frees the entity. A hook may destroy it first, or give it a component in a
  // pool already passed, hence the re-checks and the outer loop.
  while (same() && GetComponentsCount(e) > 0) {
    for (std::size_t i = 0; i < _pools.size() && same(); ++i) {
      _pools[i]->Del(e);
    }
  }
  if (same()) {
    FreeEntity(e);
  }
}

int World::GetComponentsCount(Entity e) const {
  return IsEntityAlive(e) ? _entities[static_cast<std::size_t>(e)].ComponentsCount : 0;
}

void World::FreeEntity(Entity e) {
  EntityData& data = _entities[static_cast<std::size_t>(e)];
  data.ComponentsCount = -1;
  data.Gen = data.Gen == INT_MAX ? 1 : data.Gen + 1;
  _freeEntities.push_back(e);
}

void World::RegisterPool(int typeIndex, std::unique_ptr<IPool> pool) {
  const auto index = static_cast<std::size_t>(typeIndex);
  if (index >= _poolsByType.size()) {
    _poolsByType.resize(index + 1);
  }
  _pools.push_back(pool.get());
  _poolsByType[index] = std::move(pool);
}

Ecs::Filter& World::BuildFilter(std::vector<IPool*> include, std::vector<IPool*> exclude) {
  assert(_alive && "the world has been destroyed");
  const auto byType = [](const IPool* a, const IPool* b) {
    return a->GetTypeIndex() < b->GetTypeIndex();
  };
  for (auto* set : {&include, &exclude}) {
    std::sort(set->begin(), set->end(), byType);
    set->erase(std::unique(set->begin(), set->end()), set->end());
  }
  std::vector<int> key;
  key.reserve(include.size() + exclude.size() + 1);
  for (const IPool* pool : include) {
    key.push_back(pool->GetTypeIndex());
  }
  key.push_back(-1);
  for (const IPool* pool : exclude) {
    assert(!std::binary_search(include.begin(), include.end(), pool, byType) &&
           "a filter cannot both include and exclude a component type");
    key.push_back(pool->GetTypeIndex());
  }
  if (const auto found = _filtersByKey.find(key); found != _filtersByKey.end()) {
    return *found->second;
  }

  auto owned = std::unique_ptr<Ecs::Filter>(new Ecs::Filter(*this, include, exclude));
  Ecs::Filter& filter = *owned;
  for (IPool* pool : include) {
    pool->_includedBy.push_back(&filter);
  }
  for (IPool* pool : exclude) {
    pool->_excludedBy.push_back(&filter);
  }
  // Existing members enter in index order; building a filter changes no entity, so it is no
  // activity of the system that asks for it.
  bool* activity = Ecs::Filter::SetActivitySink(nullptr);
  for (std::size_t i = 0; i < _entities.size(); ++i) {
    const auto e = static_cast<Entity>(i);
    if (IsEntityAlive(e) && filter.Matches(e)) {
      filter.Enter(e);
    }
  }
  Ecs::Filter::SetActivitySink(activity);
  _filters.push_back(std::move(owned));
  _filtersByKey.emplace(std::move(key), &filter);
  return filter;
}

Ecs::Filter& FilterBuilder::End() { return _world->BuildFilter(_include, _exclude); }

void World::Destroy() {
  if (!_alive) {
    return;
  }
  // The world stays fully usable while hooks run; one that makes entities gets another pass.
  for (bool any = true; any;) {
    any = false;
    for (std::size_t i = 0; i < _entities.size(); ++i) {
      if (IsEntityAlive(static_cast<Entity>(i))) {
        DelEntity(static_cast<Entity>(i));
        any = true;
      }
    }
  }
  _alive = false;
  _filtersByKey.clear();
  _filters.clear();
  _pools.clear();
  _poolsByType.clear();
  _entities.clear();
  _freeEntities.clear();
}

// Generations start at 1, so 0 marks a reference packed from a dead entity.
PackedEntity World::PackEntity(Entity e) const {
  return {e, IsEntityAlive(e) ? GetEntityGen(e) : 0};
}

bool World::Unpack(const PackedEntity& packed, Entity& out) const {
  if (!_alive || !IsEntityAlive(packed.Id) || GetEntityGen(packed.Id) != packed.Gen) {
    return false;
  }
  out = packed.Id;
  return true;
}

PackedEntityWithWorld World::PackEntityWithWorld(Entity e) {
  const PackedEntity packed = PackEntity(e);
  return {this, packed.Id, packed.Gen};
}

int World::GetAllEntities(std::vector<Entity>& out) const {
  out.clear();
  for (std::size_t i = 0; i < _entities.size(); ++i) {
    if (IsEntityAlive(static_cast<Entity>(i))) {
      out.push_back(static_cast<Entity>(i));
    }
  }
  return static_cast<int>(out.size());
}

bool PackedEntityWithWorld::Unpack(Ecs::World*& world, Entity& out) const {
  if (!IsAlive()) {
    return false;
  }
  world = World;
  out = Id;
  return true;
}

bool PackedEntityWithWorld::Unpack(Entity& out) const {
  if (!IsAlive()) {
    return false;
  }
  out = Id;
  return true;
}

bool PackedEntityWithWorld::IsAlive() const {
  return Ecs::World::Exists(World) && World->IsAlive() && World->IsEntityAlive(Id) &&
         World->GetEntityGen(Id) == Gen;
}

}  // namespace Engine::Ecs
