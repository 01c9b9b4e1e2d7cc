// The registry of methods callable by name from editor-bound listeners.
#include "engine/ui/Methods.h"

#include "engine/core/GameObject.h"

namespace Engine::UI::Methods {

namespace {

// A deque keeps every entry in place as more are registered: listeners hold no pointers into
// it, but a call in progress may register more.
std::deque<MethodInfo>& Entries() {
  static std::deque<MethodInfo> entries;
  return entries;
}

}  // namespace

void Detail::AddMethod(MethodInfo info) {
  for (MethodInfo& existing : Entries()) {
    if (existing.Owner == info.Owner && existing.Name == info.Name) {
      existing = std::move(info);
      return;
    }
  }
  Entries().push_back(std::move(info));
}

const std::deque<MethodInfo>& Registered() { return Entries(); }

void RegisterBuiltIns() {
  Register<GameObject>("SetActive", &GameObject::SetActive);
  Register<Behaviour>("enabled", &Behaviour::SetEnabled);
}

}  // namespace Engine::UI::Methods
