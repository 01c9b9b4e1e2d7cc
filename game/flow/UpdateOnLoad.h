// Scene objects that must reset when the loaded level restarts in place, and the component that
// holds the level's list of them. The list is collected once, when the level object spawns
// (UpdateOnLoadCollector), so an object made later is never reset, while one that was inactive
// at that moment still is.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Modules::QX::Flow {

// Base of the scene objects that react to an in-place level restart.
class UpdateOnLoad : public Engine::Behaviour {
 public:
  virtual void OnLoad() = 0;
};

namespace Components {

// The level's reset hooks, in the order they were collected.
struct UpdateOnLoad {
  std::vector<Engine::Ref<Flow::UpdateOnLoad>> UpdateOnLoads;

  // Keeps the buffer for the next holder.
  static void AutoReset(UpdateOnLoad& component) { component.UpdateOnLoads.clear(); }
};

}  // namespace Components

}  // namespace Modules::QX::Flow

LF_TYPE_NAME(Modules::QX::Flow::Components::UpdateOnLoad, "Modules.QX.Flow.Components.UpdateOnLoad");
