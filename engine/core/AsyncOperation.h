// The progress of a scene load or unload that finishes over later frames. Shared between the
// scene manager and whoever asked, so either may let go first.
#pragma once

#include <functional>
#include <vector>

namespace Engine {

class AsyncOperation {
 public:
  float Progress() const { return _progress; }  // 0..1; 1 exactly when done
  bool IsDone() const { return _done; }
  // Done without doing its work (an unknown scene, a scene that is not loaded).
  bool Failed() const { return _failed; }
  // Called once when the operation is done; at once if it already is.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  // Driven by the scene manager.
  void SetProgress(float progress) { _progress = progress; }
  void Complete();
  void Fail() {
    _failed = true;
    Complete();
  }

 private:
  float _progress = 0.0f;
  bool _done = false;
  bool _failed = false;
  std::vector<std::function<void(AsyncOperation&)>> _completed;
};

}  // namespace Engine
