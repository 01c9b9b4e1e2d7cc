// The shared gate of the enemy attack trackers: they look at their enemies at most once per
// period rather than every frame, so a check happens at the first frame after the period has run
// out. Until the first check the last one counts as long ago.
#pragma once

namespace Modules::QX::Enemies {

class CheckPeriod {
 public:
  explicit CheckPeriod(float checkEvery) : _checkEvery(checkEvery) {}

  // True (and restarts the period) once more than the period has passed since the last check.
  bool Due(float now) {
    if (now - _lastCheckTime <= _checkEvery) return false;
    _lastCheckTime = now;
    return true;
  }

 private:
  float _checkEvery;
  float _lastCheckTime = -999.0f;
};

}  // namespace Modules::QX::Enemies
