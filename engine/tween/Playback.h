// Moving a record, and everything nested in it, to a point of its timeline: reading start
// values, writing values, and firing callbacks in the order the timeline passes them. Free
// functions on records; the scheduler owns the clocks and decides when records die.
//
// Callbacks run in the middle of playback and may kill anything. A kill only marks records
// (and their subtrees); playback checks the mark after every callback and stops, and the
// scheduler frees the memory once no playback is on the stack.
#pragma once

#include "engine/tween/Record.h"

namespace Engine::Tween::Detail {

// Length of every loop (infinite for endless loops; 0 for an instant record).
double PlayLength(const Record& record);
// Delay plus PlayLength: the span a sequence reserves for the record.
double FullLength(const Record& record);

// Moves `record` to `time` on its own clock (its delay included). `rewinding` is set when a
// parent sequence plays backward: values follow, but no OnStart or OnComplete fires.
void Goto(Record& record, double time, bool rewinding);

}  // namespace Engine::Tween::Detail
