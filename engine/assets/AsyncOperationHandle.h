// The caller's side of one addressable load: whether it is done, how far it got, what it gave.
// Copies share one load, so a handle kept by a component and a copy kept elsewhere agree, and
// releasing through either releases both. A default-made handle is invalid and never completes.
//
// A load is timed in engine frames (see Addressables.h), so its state is a pure function of the
// frame it is read in: the same run gives the same frames, with or without anyone looking.
#pragma once

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Engine::Assets {

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace Detail {
struct LoadState;
}

class AsyncOperationHandle {
 public:
  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<Detail::LoadState> state) : _state(std::move(state)) {}

  // False for a default handle and once released.
  bool IsValid() const;
  // None while the load runs (and for an invalid handle); Succeeded or Failed once done.
  AsyncOperationStatus Status() const;
  bool IsDone() const;
  // 0..1, exactly 1 once done.
  float PercentComplete() const;
  // The template's root once the load succeeded; null before, on failure, after a release, and
  // once the template store dropped the template.
  GameObject* Result() const;
  // The key the load was asked for (empty for a default handle).
  const std::string& Key() const;

  // Lets go of the load: the handle (and every copy) reads as invalid from then on. The template
  // stays in the store, which owns it. Releasing again does nothing.
  void Release();

  friend bool operator==(const AsyncOperationHandle&, const AsyncOperationHandle&) = default;

 private:
  std::shared_ptr<Detail::LoadState> _state;
};

}  // namespace Engine::Assets
