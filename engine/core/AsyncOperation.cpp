// AsyncOperation: completion callbacks run once, in the order they were added.
#include "engine/core/AsyncOperation.h"

#include <utility>

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (_done) {
    callback(*this);
  } else {
    _completed.push_back(std::move(callback));
  }
}

void AsyncOperation::Complete() {
  if (_done) return;
  _done = true;
  _progress = 1.0f;
  auto callbacks = std::move(_completed);
  _completed.clear();
  for (auto& callback : callbacks) callback(*this);
}

}  // namespace Engine
