// Placing items on a sequence's timeline while it is built: the ordered child list, the
// sequence's length and the point that Join uses. Validation is the scheduler's; these only
// keep the layout's invariants (children sorted by start, stable for equal starts).
#pragma once

#include "engine/tween/Record.h"

namespace Engine::Tween::Detail {

// Nests `item` in `sequence` starting at `at`; the sequence grows to cover the item's full
// length and Join will place the next item at `at`.
void PlaceChild(Record& sequence, Record& item, double at);
// Leaves `seconds` empty at the end.
void AddIntervalAtEnd(Record& sequence, double seconds);
// Leaves `seconds` empty at the start, moving every child later.
void AddIntervalAtStart(Record& sequence, double seconds);

}  // namespace Engine::Tween::Detail
