// Sequence timeline layout.
#include "engine/tween/SequenceLayout.h"

#include <algorithm>

#include "engine/tween/Playback.h"

namespace Engine::Tween::Detail {

void PlaceChild(Record& sequence, Record& item, double at) {
  item.Parent = &sequence;
  item.At = at;
  // The insertion point is after every child that starts no later; appends, the usual case,
  // find it at once at the tail.
  Record* before = sequence.LastChild;
  while (before != nullptr && before->At > at) before = before->Prev;
  item.Prev = before;
  item.Next = before != nullptr ? before->Next : sequence.FirstChild;
  if (item.Next != nullptr) {
    item.Next->Prev = &item;
  } else {
    sequence.LastChild = &item;
  }
  if (before != nullptr) {
    before->Next = &item;
  } else {
    sequence.FirstChild = &item;
  }
  sequence.Duration = std::max(sequence.Duration, at + FullLength(item));
  sequence.LastAt = at;
}

void AddIntervalAtEnd(Record& sequence, double seconds) {
  sequence.LastAt = sequence.Duration;
  sequence.Duration += seconds;
}

void AddIntervalAtStart(Record& sequence, double seconds) {
  for (Record* child = sequence.FirstChild; child != nullptr; child = child->Next) child->At += seconds;
  sequence.LastAt += seconds;
  sequence.Duration += seconds;
}

}  // namespace Engine::Tween::Detail
