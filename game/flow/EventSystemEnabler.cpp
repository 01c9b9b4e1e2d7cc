// A second event system only where none runs.
#include "game/flow/EventSystemEnabler.h"

#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Modules::QX::Flow {

// Decides once, at start, whether the scene's event system runs. The search walks the loaded
// scenes for an enabled behaviour of the same type, and a hit turns _willEnable off before the
// flag is applied. The flag keeps the result, so WillEnable tells afterwards what was decided.
void EventSystemEnabler::Start() {
  if (AnyEnabledEventSystem()) _willEnable = false;
  if (Engine::Behaviour* eventSystem = _eventSystem.Get()) eventSystem->SetEnabled(_willEnable);
}

bool EventSystemEnabler::AnyEnabledEventSystem() const {
  const Engine::Behaviour* own = _eventSystem.Get();
  // Without a behaviour of its own there is no type to compare with, and Start then has nothing to
  // switch either.
  if (own == nullptr) return false;
  std::vector<Engine::Behaviour*> behaviours;
  for (int i = 0; i < Engine::SceneManager::GetSceneCount(); ++i) {
    for (const Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
      behaviours.clear();
      root->GetComponentsInChildren(behaviours);  // active objects only
      for (const Engine::Behaviour* behaviour : behaviours) {
        // typeid on the dereferenced objects compares their runtime types, so a class derived from
        // the own one does not count as a match.
        if (behaviour->IsEnabled() && typeid(*behaviour) == typeid(*own)) return true;
      }
    }
  }
  return false;
}

void EventSystemEnabler::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_eventSystem", _eventSystem, Engine::Optional);
  visitor.Field("_willEnable", _willEnable, Engine::Optional);
}

}  // namespace Modules::QX::Flow
