// Chunked record storage with a free list of slots.
#include "engine/tween/RecordPool.h"

#include <algorithm>
#include <cassert>

namespace Engine::Tween::Detail {

namespace {
constexpr std::size_t kMinimumGrowth = 16;
}

void RecordPool::Reserve(std::size_t capacity) {
  if (capacity <= _slots.size()) return;
  const std::size_t added = capacity - _slots.size();
  auto chunk = std::make_unique<Record[]>(added);
  _slots.reserve(capacity);
  _free.reserve(capacity);
  // Pushed in reverse so that the lowest slots are handed out first.
  for (std::size_t i = 0; i < added; ++i) {
    Record* record = &chunk[i];
    record->Slot = static_cast<std::uint32_t>(_slots.size() + 1) | _slotBit;
    _slots.push_back(record);
  }
  for (std::size_t i = capacity; i > capacity - added; --i) {
    _free.push_back(static_cast<std::uint32_t>(i - 1));
  }
  _chunks.push_back(std::move(chunk));
}

Record* RecordPool::Acquire() {
  if (_free.empty()) Reserve(_slots.size() + std::max(_slots.size(), kMinimumGrowth));
  Record* record = _slots[_free.back()];
  _free.pop_back();
  assert(!record->InUse);
  record->InUse = true;
  return record;
}

void RecordPool::Release(Record* record) {
  assert(record->InUse && record->Killed);
  // Captured state is destroyed first, while the record still reads as dead, in case a
  // destructor asks the scheduler about it.
  record->Get.Reset();
  record->Set.Reset();
  record->OnStart.Reset();
  record->OnUpdate.Reset();
  record->OnComplete.Reset();
  record->OnKill.Reset();
  record->Link.Reset();
  const std::uint32_t gen = record->Gen;
  const std::uint32_t slot = record->Slot;
  *record = Record{};
  record->Gen = gen;
  record->Slot = slot;
  _free.push_back((slot & ~_slotBit) - 1);
}

Record* RecordPool::Find(RecordId id) const {
  if (id.Slot == 0 || (id.Slot & kSequenceBit) != _slotBit) return nullptr;
  const std::uint32_t index = (id.Slot & ~kSequenceBit) - 1;
  if (index >= _slots.size()) return nullptr;
  Record* record = _slots[index];
  if (!record->InUse || record->Killed || record->Gen != id.Gen) return nullptr;
  return record;
}

}  // namespace Engine::Tween::Detail
