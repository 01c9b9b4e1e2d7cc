// Timeline playback of value tweens, calls and sequences.
#include "engine/tween/Playback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/tween/Shapes.h"

namespace Engine::Tween::Detail {

namespace {

// The callable is moved out while it runs, so that a callback which replaces itself through
// its handle does not destroy the code that is running.
void Fire(Record& record, Callback Record::*which) {
  Callback& slot = record.*which;
  if (!slot) return;
  Callback running = std::move(slot);
  running();
  if (!(record.*which)) record.*which = std::move(running);
}

struct LoopPoint {
  int Loop = 0;
  double Position = 0.0;  // within the loop, 0..Duration
};

// Which loop `time` (since the end of the delay) falls in. A loop boundary belongs to the
// loop that ends there, so a finished tween stands on its last loop's end.
LoopPoint Locate(const Record& record, double time) {
  const double d = record.Duration;
  if (d <= 0.0 || time <= 0.0) return {0, 0.0};
  double loop = std::ceil(time / d) - 1.0;
  if (record.Loops > 0) loop = std::min(loop, static_cast<double>(record.Loops - 1));
  loop = std::max(loop, 0.0);
  return {static_cast<int>(loop), std::clamp(time - loop * d, 0.0, d)};
}

void ReadStart(Record& record) {
  if (record.Kind != RecordKind::Value) return;
  if (record.Get) record.Start = record.Get();
  switch (record.Form) {
    case Shape::Plain:
      record.End = record.Relative ? Values::Offset(record.Value, record.Start, record.Goal) : record.Goal;
      break;
    case Shape::Jump:
      record.End = record.Relative ? record.Start + record.Goal : record.Goal;
      break;
    case Shape::Punch:
    case Shape::Shake:
      record.End = record.Start;
      break;
  }
}

glm::vec4 Shaped(const Record& record, const glm::vec4& from, const glm::vec4& to, float e) {
  switch (record.Form) {
    case Shape::Plain:
      return Values::Blend(record.Value, from, to, e);
    case Shape::Punch: {
      const glm::vec3 offset =
          Shapes::PunchOffset(record.ShapeVector, record.ShapeCount, record.ShapeAmount, e);
      return from + glm::vec4(offset, 0.0f);
    }
    case Shape::Shake: {
      const glm::vec3 offset = Shapes::ShakeOffset(record.ShapeVector, record.ShapeCount, record.ShapeAmount,
                                                   record.FadeOut, record.Seed, e);
      return from + glm::vec4(offset, 0.0f);
    }
    case Shape::Jump:
      return Values::Blend(record.Value, from, to, e) +
             glm::vec4(0.0f, Shapes::JumpHeight(record.ShapeAmount, record.ShapeCount, e), 0.0f, 0.0f);
  }
  return from;
}

// Writes the value at `time` since the end of the delay, then fires OnUpdate.
void Write(Record& record, double time) {
  const LoopPoint at = Locate(record, time);
  double progress = record.Duration > 0.0 ? at.Position / record.Duration : 1.0;
  if (record.Loop == LoopType::Yoyo && at.Loop % 2 == 1) progress = 1.0 - progress;
  glm::vec4 from = record.Start;
  glm::vec4 to = record.End;
  if (record.Loop == LoopType::Incremental && at.Loop > 0) {
    from = Values::Advance(record.Value, record.Start, record.Start, record.End, at.Loop);
    to = Values::Advance(record.Value, record.End, record.Start, record.End, at.Loop);
  }
  const float e = Evaluate(record.Curve, static_cast<float>(progress));
  if (record.Set) record.Set(Shaped(record, from, to, e));
  Fire(record, &Record::OnUpdate);
}

void Rewind(Record& record);

// Plays a sequence's children from `from` to `to` on the children's clock. Forward, children
// are visited in start order so that the later of two tweens on one value wins; backward, in
// reverse, so that the earlier one wins.
void Drive(Record& sequence, double from, double to, bool rewinding) {
  if (to >= from) {
    for (Record* child = sequence.FirstChild; child != nullptr; child = child->Next) {
      const double local = to - child->At;
      if (local < 0.0) break;
      const double full = FullLength(*child);
      if (child->Completed && local >= full) continue;
      Goto(*child, std::min(local, full), rewinding);
      if (sequence.Killed) return;
    }
    return;
  }
  for (Record* child = sequence.LastChild; child != nullptr; child = child->Prev) {
    if (child->At > from) continue;  // not reached: still at its rewound state
    const double local = to - child->At;
    // At its very start counts as rewound, so that a callback placed there fires again
    // when the next loop passes it.
    if (local <= 0.0) {
      Rewind(*child);
    } else {
      Goto(*child, std::min(local, FullLength(*child)), true);
    }
    if (sequence.Killed) return;
  }
}

// Back to the very beginning, keeping the start values already read (as a replay would).
void Rewind(Record& record) {
  if (!record.Started) return;
  record.Completed = false;
  if (record.Kind == RecordKind::Value) {
    Write(record, 0.0);
  } else if (record.Kind == RecordKind::Sequence) {
    Drive(record, record.Cursor, 0.0, true);
    record.Cursor = 0.0;
    record.LoopIndex = 0;
  }
}

void Finish(Record& record, bool atEnd, bool rewinding) {
  if (!atEnd) {
    record.Completed = false;
  } else if (!record.Completed && !rewinding) {
    record.Completed = true;
    Fire(record, &Record::OnComplete);
  }
}

// Time since the end of the delay. The end is decided on the record's own clock, which
// callers clamp to exactly FullLength, so that subtracting the delay cannot round a finished
// record to just short of its end.
double SinceDelay(const Record& record, double time, bool atEnd) {
  return atEnd ? PlayLength(record) : time - record.Delay;
}

// Whether playback may go on (the record was not killed by a callback).
bool Begin(Record& record, bool rewinding) {
  if (record.Started) return true;
  if (rewinding) return false;
  record.Started = true;
  ReadStart(record);
  Fire(record, &Record::OnStart);
  return !record.Killed;
}

void GotoLeaf(Record& record, double time, bool rewinding) {
  const bool atEnd = time >= FullLength(record);
  const double t = SinceDelay(record, time, atEnd);
  if (t < 0.0) {
    Rewind(record);
    return;
  }
  if (!Begin(record, rewinding)) return;
  if (record.Kind == RecordKind::Value) {
    Write(record, t);
    if (record.Killed) return;
  }
  Finish(record, atEnd, rewinding);
}

// Closes the loop the cursor is in and opens `loop`. Restart (and Incremental, which a
// sequence plays as Restart) rewinds the children silently; Yoyo just turns round.
bool CrossLoops(Record& sequence, int loop, bool rewinding) {
  if (loop < sequence.LoopIndex) {  // a parent playing backward through a looping child
    sequence.LoopIndex = loop;
    return true;
  }
  const double d = sequence.Duration;
  const bool backward = sequence.Loop == LoopType::Yoyo && sequence.LoopIndex % 2 == 1;
  const double end = backward ? 0.0 : d;
  Drive(sequence, sequence.Cursor, end, rewinding);
  if (sequence.Killed) return false;
  sequence.Cursor = end;
  if (sequence.Loop != LoopType::Yoyo) {
    Drive(sequence, d, 0.0, true);
    if (sequence.Killed) return false;
    sequence.Cursor = 0.0;
  }
  sequence.LoopIndex = loop;
  return true;
}

void GotoSequence(Record& sequence, double time, bool rewinding) {
  const bool atEnd = time >= FullLength(sequence);
  const double t = SinceDelay(sequence, time, atEnd);
  if (t < 0.0) {
    Rewind(sequence);
    return;
  }
  if (!Begin(sequence, rewinding)) return;
  const double d = sequence.Duration;
  const LoopPoint at = Locate(sequence, t);
  const bool backward = sequence.Loop == LoopType::Yoyo && at.Loop % 2 == 1;
  const double local = (d > 0.0 && backward) ? d - at.Position : at.Position;
  if (at.Loop != sequence.LoopIndex && !CrossLoops(sequence, at.Loop, rewinding)) return;
  Drive(sequence, sequence.Cursor, local, rewinding);
  if (sequence.Killed) return;
  sequence.Cursor = local;
  Fire(sequence, &Record::OnUpdate);
  if (sequence.Killed) return;
  Finish(sequence, atEnd, rewinding);
}

}  // namespace

double PlayLength(const Record& record) {
  if (record.Duration <= 0.0) return 0.0;
  if (record.Loops < 0) return std::numeric_limits<double>::infinity();
  return record.Duration * std::max(1, record.Loops);
}

double FullLength(const Record& record) { return record.Delay + PlayLength(record); }

void Goto(Record& record, double time, bool rewinding) {
  if (record.Kind == RecordKind::Sequence) {
    GotoSequence(record, time, rewinding);
  } else {
    GotoLeaf(record, time, rewinding);
  }
}

}  // namespace Engine::Tween::Detail
