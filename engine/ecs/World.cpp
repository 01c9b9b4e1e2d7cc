// Entity lifetimes, pool and filter registration, and tear-down.
#include "engine/ecs/World.h"

#include <algorithm>
#include <bit>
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
    if (_entities.size() == _indexRoom) {
      GrowIndexRoom();
    }
    _entities.emplace_back();
    const std::uint64_t* const rows = _masks.data();
    _masks.resize(_masks.size() + _maskWords, 0);
    if (_masks.data() != rows) {
      ShareRows();
    }
  } else {
    e = _freeEntities.back();
    _freeEntities.pop_back();
  }
  _entities[static_cast<std::size_t>(e)].Alive = true;
  return e;
}

void World::ShareRows() {
  for (IPool* pool : _pools) {
    pool->_rows = _masks.data();
    pool->_stride = _maskWords;
  }
}

void World::GrowIndexRoom() {
  _indexRoom *= 2;
  for (const auto& filter : _filters) {
    filter->CoverIndexes(_indexRoom);
  }
}

void World::DelEntity(Entity e) {
  if (!IsEntityAlive(e)) {
    return;
  }
  const auto poolAt = [this](std::size_t word, std::uint64_t bits) -> IPool& {
    return *_pools[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
  };
  std::uint64_t* const row = MaskRow(e);
  bool resets = false;
  for (std::size_t word = 0; word < _maskWords; ++word) {
    for (std::uint64_t bits = row[word]; bits != 0; bits &= bits - 1) {
      resets |= poolAt(word, bits)._resetOnLeave;
    }
  }
  if (!resets) {
    // Plain data and tags only: no code of a component runs in between, so each removal is Del's
    // bookkeeping without its re-checks, the pools in creation order, each filter told as the
    // row changes.
    const auto index = static_cast<std::size_t>(e);
    for (std::size_t word = 0; word < _maskWords; ++word) {
      for (std::uint64_t bits = row[word]; bits != 0; bits &= bits - 1) {
        IPool& pool = poolAt(word, bits);
        const int slot = pool._sparse[index];
        pool._sparse[index] = -1;
        const std::uint64_t before = row[word];
        row[word] = before & ~pool._maskBit;
        for (const IPool::FilterLink& link : pool._includedBy) {
          if (link.Passes(row) &&
              (!link.Rest || link.Target->MatchesRowWith(row, word, before))) {
            link.Target->LeaveMember(e);
          }
        }
        for (const IPool::FilterLink& link : pool._excludedBy) {
          if (link.Passes(row) && (!link.Rest || link.Target->MatchesRow(row))) {
            link.Target->Enter(e);
          }
        }
        pool._freeSlots[pool._freeCount++] = slot;
      }
    }
    FreeEntity(e);
    return;
  }
  const int gen = GetEntityGen(e);
  const auto same = [this, e, gen] { return IsEntityAlive(e) && GetEntityGen(e) == gen; };
  // Pools in creation order, skipping those the entity lacks. The last removal frees the
  // entity. A hook may destroy it first, or give it a component in a pool already passed, hence
  // the re-checks and the outer loop; the row is read afresh after every removal.
  while (same() && !HoldsNothing(e)) {
    for (std::size_t i = NextHeldPool(e, 0); i < _pools.size(); i = NextHeldPool(e, i + 1)) {
      _pools[i]->Del(e);
      if (!same()) {
        break;
      }
    }
  }
  if (same()) {
    FreeEntity(e);
  }
}

std::size_t World::NextHeldPool(Entity e, std::size_t from) const {
  const std::uint64_t* row = MaskRow(e);
  for (std::size_t word = from / 64; word < _maskWords; ++word) {
    std::uint64_t bits = row[word];
    if (word == from / 64) {
      bits &= ~std::uint64_t{0} << (from % 64);
    }
    if (bits != 0) {
      return word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
    }
  }
  return _pools.size();
}

int World::GetComponentsCount(Entity e) const {
  if (!IsEntityAlive(e)) {
    return 0;
  }
  int count = 0;
  const std::uint64_t* row = MaskRow(e);
  for (std::size_t i = 0; i < _maskWords; ++i) {
    count += std::popcount(row[i]);
  }
  return count;
}

void World::FreeEntity(Entity e) {
  assert(HoldsNothing(e));
  EntityData& data = _entities[static_cast<std::size_t>(e)];
  data.Alive = false;
  data.Gen = data.Gen == INT_MAX ? 1 : data.Gen + 1;
  _freeEntities.push_back(e);
}

void World::RegisterPool(int typeIndex, std::unique_ptr<IPool> pool) {
  const auto index = static_cast<std::size_t>(typeIndex);
  if (index >= _poolsByType.size()) {
    _poolsByType.resize(index + 1);
  }
  const std::size_t bit = _pools.size();
  if (bit / 64 >= _maskWords) {
    // One more word per row; rare, as a world's pools are made while its systems start.
    const std::size_t words = _maskWords + 1;
    std::vector<std::uint64_t> wider(_entities.size() * words, 0);
    for (std::size_t i = 0; i < _entities.size(); ++i) {
      std::copy_n(_masks.begin() + static_cast<std::ptrdiff_t>(i * _maskWords), _maskWords,
                  wider.begin() + static_cast<std::ptrdiff_t>(i * words));
    }
    _masks.swap(wider);
    _maskWords = words;
  }
  pool->_maskWord = bit / 64;
  pool->_maskBit = std::uint64_t{1} << (bit % 64);
  _pools.push_back(pool.get());
  _poolsByType[index] = std::move(pool);
  ShareRows();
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
    pool->LinkIncluded(filter);
  }
  for (IPool* pool : exclude) {
    pool->LinkExcluded(filter);
  }
  // Existing members enter in index order; building a filter changes no entity, so it is no
  // activity of the system that asks for it.
  bool* activity = Ecs::Filter::SetActivitySink(nullptr);
  for (std::size_t i = 0; i < _entities.size(); ++i) {
    const auto e = static_cast<Entity>(i);
    if (IsEntityAlive(e) && filter.MatchesRow(MaskRow(e))) {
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
  _masks.clear();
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
