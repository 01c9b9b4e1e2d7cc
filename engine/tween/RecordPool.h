// A pool of tween records for one kind of handle (tweens or sequences). Records are made in
// chunks that never move or shrink; a full pool adds a chunk as large as all before it, so
// growth is rare and a game that stays within its capacity never allocates here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Record.h"

namespace Engine::Tween::Detail {

class RecordPool {
 public:
  // slotBit marks this pool's slots in a RecordId (0 or kSequenceBit).
  explicit RecordPool(std::uint32_t slotBit) : _slotBit(slotBit) {}

  // Makes room for at least `capacity` records in all; never shrinks.
  void Reserve(std::size_t capacity);
  // A fresh record, InUse, with a generation no earlier handle of its slot carries.
  Record* Acquire();
  // Returns a dead record's slot; its generation was already moved on when it was killed.
  void Release(Record* record);
  // The live record a handle names, or nullptr once it died or its slot was reused.
  Record* Find(RecordId id) const;

  std::size_t Capacity() const { return _slots.size(); }
  std::size_t InUse() const { return _slots.size() - _free.size(); }

 private:
  std::uint32_t _slotBit;
  std::vector<std::unique_ptr<Record[]>> _chunks;
  std::vector<Record*> _slots;
  std::vector<std::uint32_t> _free;  // indices into _slots, reused last-freed first
};

}  // namespace Engine::Tween::Detail
